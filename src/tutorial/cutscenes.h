#pragma once
#include <set>
#include <string>
#include <vector>

#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/tutorial/cutscene_id.h"

namespace drumfield {

// One picture of a story and its line of text.
struct CutsceneFrame {
  // Picture name under "cutscenes/".
  std::string sprite;
  // Text key under "cutscene.".
  std::string textKey;

  DRUMFIELD_RECORD(CutsceneFrame, void, sprite, textKey)
};

struct CutsceneConfig {
  static constexpr const char* kDefaultMusic = "cutscene";

  std::string music = kDefaultMusic;
  std::vector<CutsceneFrame> frames;

  DRUMFIELD_RECORD(CutsceneConfig, void, music, frames)
};

struct CutscenesConfig : ModuleConfig {
  HashTable<CutsceneId, CutsceneConfig> cutscenes;

  // The stories of the Grimwald campaign.
  CutscenesConfig();

  DRUMFIELD_RECORD(CutscenesConfig, ModuleConfig, cutscenes)
};

struct CutscenesData : ModuleData {
  // Only grows.
  std::set<CutsceneId> alreadyShown;

  DRUMFIELD_RECORD(CutscenesData, ModuleData, alreadyShown)
};

// The picture stories played between the lobby and a battle. The cutscene
// scene reads what to play from here, so the caller only names the story and
// the scene to go on to.
class Cutscenes : public GameModuleConfigured<CutscenesData, CutscenesConfig> {
 public:
  static constexpr const char* kScene = "cutscene";
  // Where a cutscene goes when nobody said (the scene opened on its own).
  static constexpr const char* kFallbackBackScene = "lobby";

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // Remembers `cid` as shown and loads the cutscene scene, which returns to `backScene`.
  static void Show(CutsceneId cid, const std::string& backScene);
  // Loads `backScene` straight away when `cid` was shown before; else Show.
  static void ShowIfNotShown(CutsceneId cid, const std::string& backScene);
  // Whether the story `cid` (not None) has been shown before.
  static bool WasShown(CutsceneId cid);
  // The configured story; an empty one (default music, no frames) for an id
  // without an entry.
  static CutsceneConfig Find(CutsceneId cid);

  // The current game's story being shown (`currentCutscene`) and the scene
  // it returns to (`currentBackScene`).
  static const CutsceneConfig& CurrentCutscene();
  static const std::string& CurrentBackScene();
};

}  // namespace drumfield

/*
 * Holds the table of stories, remembers which were shown, and starts them. Show writes the story
 * and its return scene into a record of the current game, then loads the cutscene scene, which
 * reads them back through CurrentCutscene and CurrentBackScene. The ids already shown are kept
 * apart from that record, in the module's data, and decide whether ShowIfNotShown plays the story
 * or skips it.
 */
#include "src/tutorial/cutscenes.h"

#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/scene_loader.h"
#include "src/services/analytics.h"

namespace drumfield {
namespace {

struct ShownCutscene {
  CutsceneConfig currentCutscene;
  std::string currentBackScene;
};

ShownCutscene& Shown() { return GameContext::Current().Get<ShownCutscene>(); }

CutsceneConfig CutsceneOfSlides(const std::vector<std::string>& slides) {
  CutsceneConfig cutscene;
  // One name serves as both picture and text key: "intro1" leads to the picture cutscenes/intro1
  // and the text cutscene.intro1.
  for (const std::string& slide : slides) cutscene.frames.push_back({slide, slide});
  return cutscene;
}

}  // namespace

CutscenesConfig::CutscenesConfig() {
  cutscenes[CutsceneId::Intro] = CutsceneOfSlides({"intro1", "intro2", "intro3", "intro4", "intro5", "intro6"});
  cutscenes[CutsceneId::AfterFirstBattle] = CutsceneOfSlides({"afterbattle1", "afterbattle2", "afterbattle3"});
  cutscenes[CutsceneId::Foresters] = CutsceneOfSlides({"foresters1"});
  cutscenes[CutsceneId::Deserts] = CutsceneOfSlides({"deserts1", "deserts2", "deserts3"});
  cutscenes[CutsceneId::HellWorld] = CutsceneOfSlides({"hellworld1", "hellworld2", "hellworld3"});
}

ModuleTypes Cutscenes::GetDependencies() { return ModuleTypesOf<Analytics>(); }

engine::Promise<> Cutscenes::Initialize() {
  // Links the record now, so a new profile carries it from its first save.
  if (LocalProfile::LoadedOnce()) Data();
  return engine::Promise<>::Resolved();
}

CutsceneConfig Cutscenes::Find(CutsceneId cid) {
  // A lookup, not a read through the table: the configuration is not ours to grow.
  if (auto config = Config()) {
    auto found = config->cutscenes.find(cid);
    if (found != config->cutscenes.end()) return found->second;
  }
  return CutsceneConfig{};
}

void Cutscenes::Show(CutsceneId cid, const std::string& backScene) {
  // Marked when the story starts, not when it ends, so one left halfway still counts as shown.
  Data().alreadyShown.insert(cid);
  Shown().currentCutscene = Find(cid);
  Shown().currentBackScene = backScene;
  // Comes last, because the loaded scene takes its story and return scene from the record filled
  // above.
  SceneLoader::LoadScene(kScene);
}

// None has to be refused here, since Show inserts whatever id it is given.
bool Cutscenes::WasShown(CutsceneId cid) { return cid != CutsceneId::None && Data().alreadyShown.contains(cid); }

void Cutscenes::ShowIfNotShown(CutsceneId cid, const std::string& backScene) {
  if (WasShown(cid)) {
    SceneLoader::LoadScene(backScene);
    return;
  }
  Show(cid, backScene);
}

const CutsceneConfig& Cutscenes::CurrentCutscene() { return Shown().currentCutscene; }
const std::string& Cutscenes::CurrentBackScene() { return Shown().currentBackScene; }

DRUMFIELD_RECORD_DEFINE(CutsceneFrame)
DRUMFIELD_RECORD_DEFINE(CutsceneConfig)
DRUMFIELD_RECORD_DEFINE(CutscenesConfig)
DRUMFIELD_RECORD_DEFINE(CutscenesData)

}  // namespace drumfield

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "src/framework/modules/game_module.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// Changes scenes behind a full-screen curtain, which is hidden again once the
// new scene has loaded. Without the curtain template the game simply has no
// curtain; scene changes still work.
class SceneLoader : public GameModule {
 public:
  static constexpr const char* kScenePrefix = "Scenes/";
  static constexpr const char* kCurtainTemplate = "SceneLoader";

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  static void LoadScene(const std::string& name);
  // Runs `listener` whenever the old scene is left: when a load is asked for
  // and again when the engine unloads it. Names that UI elements claimed in a
  // scene (the tutorial's anchors) are dropped here.
  static void AddSceneLeavingListener(std::function<void()> listener);
  // Also used to cover the game while a rewarded advertisement plays.
  static void SetCurtainActivity(bool active);
  static std::string CurrentScene();

  // The module's node and the curtain under it; null before start-up or
  // when there is no curtain template.
  static engine::Node* Go();
  static engine::Node* Canvas();

  // Registers the curtain's look as "Gearloom\SceneLoader".
  static void RegisterCurtainTemplate();
};

}  // namespace drumfield

#include "src/scenes/game_scenes.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/framework/game_root.h"
#include "src/framework/scene_loader.h"
#include "src/scenes/splash_scene.h"

namespace drumfield {
namespace {

// Until the real screens exist these scenes only start the framework.
void BuildStartingScene(engine::Scene&) {
  engine::Node::Create("Game")->AddBehaviour<ForceInitGame>();
}

// The hub between battles; for now a camera and the framework.
void BuildLobbyScene(engine::Scene& scene) {
  engine::Node::Create("Main Camera")->AddBehaviour<engine::Camera>();
  BuildStartingScene(scene);
}

}  // namespace

void RegisterGameScenes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  SceneLoader::RegisterCurtainTemplate();
  engine::SceneManager::Register("Scenes/splash", BuildSplashScene);
  engine::SceneManager::Register("Scenes/lobby", BuildLobbyScene);
  for (const char* path : {"Scenes/gameplay", "Scenes/cutscene"}) {
    engine::SceneManager::Register(path, BuildStartingScene);
  }
}

}  // namespace drumfield

#include "src/scenes/game_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/framework/game_root.h"
#include "src/art/art_asset_provider.h"
#include "src/scenes/asset_gallery.h"

namespace drumfield {
namespace {

// Until the real screens exist each scene only starts the framework.
void RegisterStartingScene(const char* path) {
  engine::SceneManager::Register(path, [](engine::Scene&) {
    engine::Node::Create("Game")->AddBehaviour<ForceInitGame>();
  });
}

}  // namespace

void RegisterGameScenes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterArtProvider();
  RegisterAssetGalleryScene();
  for (const char* path : {"Scenes/splash", "Scenes/lobby", "Scenes/gameplay", "Scenes/cutscene"}) {
    RegisterStartingScene(path);
  }
}

}  // namespace drumfield

#include "src/scenes/game_scenes.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/modules/game_root.h"
#include "src/art/art_asset_provider.h"
#include "src/scenes/gallery/asset_gallery.h"
#include "src/scenes/cutscene_scene.h"
#include "src/scenes/battle_templates.h"
#include "src/scenes/gameplay_scene.h"
#include "src/scenes/lobby_scene.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"
#include "src/framework/modules/scene_loader.h"
#include "src/scenes/splash_scene.h"
#include "src/tutorial/anchor.h"

namespace drumfield {

void RegisterGameScenes() {
  // The current game's asset store and script locators, in every game.
  RegisterArtProvider();
  Anchor::RegisterLocator();
  // Scenes and templates are code, registered once for every game of the program.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterAssetGalleryScene();
  SceneLoader::RegisterCurtainTemplate();
  RegisterBattleTemplates();
  RegisterLobbyTemplates();
  engine::SceneManager::Register("Scenes/splash", BuildSplashScene);
  engine::SceneManager::Register("Scenes/gameplay", BuildGameplayScene);
  engine::SceneManager::Register("Scenes/cutscene", BuildCutsceneScene);
  engine::SceneManager::Register("Scenes/lobby", BuildLobbyScene);
}

}  // namespace drumfield

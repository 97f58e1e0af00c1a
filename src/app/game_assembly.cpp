#include "src/app/game_assembly.h"

#include "src/app/default_config.h"
#include "src/app/module_registry.h"
#include "src/framework/documents/config_data.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/scene_loader.h"
#include "src/tutorial/anchor.h"

namespace drumfield {

void AssembleGame() {
  static bool assembled = false;
  if (assembled) return;
  assembled = true;
  Game::SetDefaultRegistry(GameModules);
  ConfigData::SetDefaultRecords(AddDefaultConfigRecords);
  SceneLoader::AddSceneLeavingListener([] { Anchor::ResetAnchors(); });
}

}  // namespace drumfield

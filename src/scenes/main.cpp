#include "engine/app/default_platform.h"
#include "engine/app/runner.h"
#include "engine/ui/engine_gallery.h"
#include "src/framework/inline_icons.h"
#include "src/scenes/game_scenes.h"

int main(int argc, char** argv) {
  engine::RunHooks hooks;
  hooks.defaultScene = "splash";
  hooks.setup = [](const engine::RunOptions&) {
    drumfield::RegisterGameScenes();
    drumfield::InlineIcons::Install();
    engine::RegisterEngineGallery();
  };
  hooks.makePlatform = engine::MakeDefaultPlatform;
  return engine::RunMain(argc, argv, hooks);
}

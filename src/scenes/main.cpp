#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/default_platform.h"
#include "engine/app/runner.h"
#include "engine/sdk/ad_network.h"
#include "engine/ui/engine_gallery.h"
#include "src/campaign/dev_battle.h"
#include "src/framework/inline_icons.h"
#include "src/scenes/game_scenes.h"
#include "src/services/ad_script_commands.h"

int main(int argc, char** argv) {
  engine::RunHooks hooks;
  hooks.defaultScene = "splash";
  hooks.setup = [](const engine::RunOptions&) {
    drumfield::RegisterGameScenes();
    drumfield::InlineIcons::Install();
    engine::RegisterEngineGallery();
  };
  hooks.makePlatform = engine::MakeDefaultPlatform;

  // The game's own option is taken out before the engine reads the rest.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::string> battle;
  engine::RunOptions options;
  std::string error;
  if (!drumfield::DevBattle::Extract(args, battle, error) || !engine::AdNetwork::ExtractCommandLine(args, error) ||
      !engine::ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "drumfield: %s\n%s%s%s", error.c_str(), engine::CommandLineUsage().c_str(),
                 drumfield::DevBattle::kUsage, engine::AdNetwork::kCommandLineUsage);
    return engine::kExitBadCommandLine;
  }
  if (options.help) {
    std::fputs((engine::CommandLineUsage() + drumfield::DevBattle::kUsage + engine::AdNetwork::kCommandLineUsage).c_str(),
               stdout);
    return engine::kExitOk;
  }
  if (battle) {
    // Checked before anything runs, so a typo writes no profile.
    if (!options.assets.empty()) engine::Application::SetAssetsOverride(options.assets);
    auto request = drumfield::DevBattle::Resolve(*battle, error);
    if (!request) {
      std::fprintf(stderr, "drumfield: %s\n", error.c_str());
      return engine::kExitBadCommandLine;
    }
    drumfield::DevBattle::SetPending(request);
  }
  // Before the script is read, so its "ad" lines are known verbs.
  drumfield::RegisterAdScriptCommands();
  return engine::Run(options, hooks);
}

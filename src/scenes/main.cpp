#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/default_platform.h"
#include "engine/app/runner.h"
#include "engine/sdk/ad_network.h"
#include "engine/ui/engine_gallery.h"
#include "src/app/game_assembly.h"
#include "src/campaign/battle_recorder.h"
#include "src/campaign/dev_battle.h"
#include "src/campaign/dev_chest.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/text/inline_icons.h"
#include "src/scenes/battle_templates.h"
#include "src/scenes/game_scenes.h"
#include "src/services/ad_script_commands.h"
#include "src/simulation/replay_command.h"
#include "src/simulation/simulate_command.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/hint_follower.h"
#include "src/tutorial/tutorial_skip.h"

int main(int argc, char** argv) {
  // The one game of this run; the run keeps it (in a browser, past main's return).
  const std::shared_ptr<drumfield::GameContext> game = drumfield::NewGame();
  // `drumfield simulate ...` plays battles without a window and exits.
  if (argc > 1 && std::string(argv[1]) == drumfield::SimulateCommand::kName) {
    drumfield::RegisterBattleTemplates();  // the field pieces the battles are laid out from
    return drumfield::SimulateCommand::Main(std::vector<std::string>(argv + 2, argv + argc));
  }
  // `drumfield replay FILE` fights a logged battle again without a window and exits.
  if (argc > 1 && std::string(argv[1]) == drumfield::ReplayCommand::kName) {
    drumfield::RegisterBattleTemplates();
    return drumfield::ReplayCommand::Main(std::vector<std::string>(argv + 2, argv + argc));
  }
  engine::RunHooks hooks;
  hooks.keepAlive = game;
  hooks.defaultScene = "splash";
  hooks.setup = [](const engine::RunOptions&) {
    drumfield::RegisterGameScenes();
    drumfield::InlineIcons::Install();
    engine::RegisterEngineGallery();
  };
  hooks.makePlatform = [](const engine::RunOptions& options) {
    // The game is laid out for a portrait phone; a landscape or odd-sized
    // window shows that screen between bars rather than stretching it.
    constexpr float kWidestScreen = 9.0f / 16.0f;
    constexpr float kNarrowestScreen = 9.0f / 21.0f;
    std::unique_ptr<engine::Platform> platform = engine::MakeDefaultPlatform(options);
    if (platform) platform->SetLetterbox({kNarrowestScreen, kWidestScreen});
    return platform;
  };

  // The game's own option is taken out before the engine reads the rest.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::string> battle;
  std::optional<std::string> chest;
  engine::RunOptions options;
  std::string error;
  if (drumfield::TutorialSkip::TakeNoTutorial(args)) drumfield::HintDirector::SetEnabled(false);
  const bool keepBattleLog = drumfield::BattleRecorder::Extract(args);
  if (!drumfield::DevBattle::Extract(args, battle, error) || !drumfield::DevChest::Extract(args, chest, error) ||
      !engine::AdNetwork::ExtractCommandLine(args, error) || !engine::ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "drumfield: %s\n%s%s%s%s%s%s", error.c_str(), engine::CommandLineUsage().c_str(),
                 drumfield::DevBattle::kUsage, drumfield::DevChest::kUsage, drumfield::TutorialSkip::kUsage,
                 drumfield::BattleRecorder::kUsage, engine::AdNetwork::kCommandLineUsage);
    return engine::kExitBadCommandLine;
  }
  if (options.help) {
    std::fputs((engine::CommandLineUsage() + drumfield::DevBattle::kUsage + drumfield::DevChest::kUsage + drumfield::TutorialSkip::kUsage +
                drumfield::BattleRecorder::kUsage + engine::AdNetwork::kCommandLineUsage).c_str(),
               stdout);
    return engine::kExitOk;
  }
  // A data folder the game cannot write in, or an empty asset folder, is
  // refused before anything reads from them.
  if (!engine::CheckRunPaths(options, error)) {
    std::fprintf(stderr, "drumfield: %s\n", error.c_str());
    return engine::kExitBadCommandLine;
  }
  if (keepBattleLog && !options.dev) {
    std::fprintf(stderr, "drumfield: %s keeps battle logs in development runs only (add --dev)\n",
                 drumfield::BattleRecorder::kFlag);
    return engine::kExitBadCommandLine;
  }
  drumfield::BattleRecorder::Enable(keepBattleLog);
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
  if (chest) {
    auto kind = drumfield::DevChest::Parse(*chest, error);
    if (!kind) {
      std::fprintf(stderr, "drumfield: %s\n", error.c_str());
      return engine::kExitBadCommandLine;
    }
    drumfield::DevChest::Install(*kind);
  }
  // Before the script is read, so its "ad" and "followhints" lines are known verbs.
  drumfield::RegisterAdScriptCommands();
  drumfield::RegisterHintFollowerScriptCommand();
  const int status = engine::Run(options, hooks);
  // A run whose last save did not reach the disk did not end well, whatever
  // else went right; the log says why.
  if (status == engine::kExitOk && drumfield::LocalProfile::LastSaveFailed()) {
    std::fprintf(stderr, "drumfield: progress could not be saved\n");
    return engine::kExitFailure;
  }
  return status;
}

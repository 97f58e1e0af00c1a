#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/platform.h"
#include "engine/core/math.h"

namespace engine {

// The command line of the game:
//   drumfield [--headless] [--data-dir DIR] [--seed N] [--dev] [--scene NAME]
//             [--frames N | --seconds S] [--dt SECONDS] [--script FILE]
//             [--size WxH] [--screenshot FILE] [--log FILE] [--assets DIR]
struct RunOptions {
  bool headless = false;
  std::string dataDir;
  std::optional<uint64_t> seed;
  bool dev = false;
  std::string scene;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::string script;
  Int2 size{540, 960};
  std::string screenshot;
  std::string log;
  std::string assets;
  bool help = false;
};

// Refuses a run of more than 10^9 frames, a step outside [0.0001, 1] s,
// numbers with blanks or a "+" and empty names, with the reason in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, RunOptions& options, std::string& error);
// The paths of a parsed command line, checked before anything runs: the data
// folder is made if missing and must be a folder the game can write in; the
// asset folder must be a folder with something in it; a screenshot's folder
// must exist. False with the reason in `error` (a bad command line).
bool CheckRunPaths(const RunOptions& options, std::string& error);
// Takes every "FLAG VALUE" pair out of `args` (the last one counts), so that a
// program's own options never reach ParseCommandLine. False, with `error`,
// when the flag ends the line without a value.
bool TakeOption(std::vector<std::string>& args, std::string_view flag, std::optional<std::string>& value,
                std::string& error);
// The frames a run with --frames or --seconds takes; 0 when it is unlimited.
int64_t FrameLimit(const RunOptions& options);
std::string CommandLineUsage();

// What the game plugs into the runner.
struct RunHooks {
  std::string defaultScene;
  // Registers scenes, templates and asset providers; runs before the first scene loads.
  std::function<void(const RunOptions&)> setup;
  // Builds the window or headless renderer; the null platform when absent.
  std::function<std::unique_ptr<Platform>(const RunOptions&)> makePlatform;
  // What the run keeps alive until it ends (the game it runs): in a browser
  // the run goes on after main has returned.
  std::shared_ptr<void> keepAlive;
};

enum ExitCode : int {
  kExitOk = 0,
  kExitFailure = 1,
  kExitBadCommandLine = 2,
  kExitBadScript = 3,
  kExitScriptFailed = 4,
};

int RunMain(int argc, char** argv, const RunHooks& hooks);
int Run(const RunOptions& options, const RunHooks& hooks);

}  // namespace engine

// The web build's answers to `drumfield simulate` and `drumfield replay`: the
// balance simulator plays its battles on worker threads and a replay reads a
// file from the command line, desktop tools both, so a page has neither.
#include <cstdio>

#include "engine/app/runner.h"
#include "src/simulation/replay_command.h"
#include "src/simulation/simulate_command.h"

namespace drumfield {

int SimulateCommand::Main(const std::vector<std::string>&) {
  std::fputs("drumfield: the balance simulator runs in the desktop build only\n", stderr);
  return engine::kExitBadCommandLine;
}

int ReplayCommand::Main(const std::vector<std::string>&) {
  std::fputs("drumfield: battle replays run in the desktop build only\n", stderr);
  return engine::kExitBadCommandLine;
}

}  // namespace drumfield

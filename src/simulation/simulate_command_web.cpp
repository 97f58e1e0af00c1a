// The web build's answer to `drumfield simulate`: the balance simulator
// plays its battles on worker threads, a desktop tool, so a page has none.
#include <cstdio>

#include "engine/app/runner.h"
#include "src/simulation/simulate_command.h"

namespace drumfield {

int SimulateCommand::Main(const std::vector<std::string>&) {
  std::fputs("drumfield: the balance simulator runs in the desktop build only\n", stderr);
  return engine::kExitBadCommandLine;
}

}  // namespace drumfield

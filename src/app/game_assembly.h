#pragma once
#include <memory>
#include <vector>

#include "src/framework/modules/game_context.h"

namespace drumfield {

// A new game, current on this thread from now on: the game put together on
// top of the framework with its module registry, the default configuration
// records, the hooks the lower floors need from the upper ones and the
// listeners that tie scene changes to the tutorial's anchors. Every program
// that runs the game (the binary, the tests, the benchmarks, the tools)
// starts with one; `registry` replaces the game's modules (tests).
std::unique_ptr<GameContext> NewGame();
std::unique_ptr<GameContext> NewGame(std::vector<ModuleFactory> registry);

}  // namespace drumfield

#pragma once
#include <vector>

#include "src/framework/modules/game.h"

namespace drumfield {

// The module classes of the game, in registry order.
std::vector<ModuleFactory> GameModules();

}  // namespace drumfield

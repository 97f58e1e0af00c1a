#pragma once
#include <vector>

#include "src/battle/enemy_spawn_info.h"

namespace drumfield {

// A designer's measure of how hard a cell's battle is: the sum over its
// enemies of health times damage at their levels, times their count, spread
// over the field pieces the battle stacks, rounded half to even. It plays
// no part in the game; the map shows it in development builds and the
// balance sheet lists it.
namespace CellForce {

double Of(const std::vector<EnemySpawnInfo>& enemies, int totalChunks);

}  // namespace CellForce

}  // namespace drumfield

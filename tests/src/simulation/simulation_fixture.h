#pragma once
// Small battles for the simulator's tests: a short field with a few
// obstacles and enemy lists of a few units.
#include <vector>

#include "src/battle/enemy_spawn_info.h"
#include "src/campaign/world_data.h"
#include "src/simulation/campaign_path.h"
#include "src/battle_view/field_pieces.h"
#include "src/simulation/simulated_battle.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield::testing {

// Ten rows with a tree on the third and a rock on the seventh.
inline const FieldPiece& ShortFieldPiece() {
  static const FieldPiece piece{10, {{-2, 2}, {3, 6}}};
  return piece;
}

inline SimulatedCell CellOf(std::vector<EnemySpawnInfo> enemies, int pieces = 1) {
  SimulatedCell cell;
  cell.enemies = std::move(enemies);
  cell.pieces = {&ShortFieldPiece()};
  cell.totalPieces = pieces;
  return cell;
}

// A map cell with one goblin to fight, for the walks along a world's paths.
inline WorldCellData BattleCell(engine::Int2 grid, std::vector<ContentObject<ResourceId>> rewards = {},
                                bool open = false) {
  WorldCellData cell;
  cell.grid = grid;
  cell.alwaysOpened = open;
  cell.enemies = {{ResourceId::Goblin, 1, 1}};
  cell.rewards = std::move(rewards);
  return cell;
}

inline SimulationJob JobOf(SimulatedCell cell, BotKind bot, int runs, uint64_t seed = 7) {
  SimulationJob job;
  job.cell = std::move(cell);
  job.deck = SimulatedDecks::NewProfile();
  job.bot = bot;
  job.runs = runs;
  job.seed = seed;
  return job;
}

}  // namespace drumfield::testing

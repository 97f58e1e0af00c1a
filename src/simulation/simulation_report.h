#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield {

// One line of the results: a cell of a world, played by one bot with one deck.
struct SimulationRow {
  std::string world;
  std::string bot;
  std::string deck;
  // Place on the campaign path, 1 for the first cell.
  int step = 0;
  engine::Int2 grid;
  // Victories needed to open the cell; -1 when no path reaches it.
  int distance = -1;
  // "Goblin L1 x2, Troll L1 x1".
  std::string enemies;
  // The player's cards and levels: "HumanLeader L1, Peasant L1; MeteorFall L1".
  std::string cards;
  CellStats stats;
};

// The results as a table for the terminal, CSV, an SVG chart along the
// campaign path (one line per bot and deck) and a Markdown balance sheet.
// Every format is a pure function of the rows: the same rows give the same
// bytes.
class SimulationReport {
 public:
  static std::string Table(const std::vector<SimulationRow>& rows);
  static std::string Csv(const std::vector<SimulationRow>& rows);
  static std::string Chart(const std::vector<SimulationRow>& rows);
  static std::string BalanceSheet(const std::vector<SimulationRow>& rows, const std::string& command);
};

}  // namespace drumfield

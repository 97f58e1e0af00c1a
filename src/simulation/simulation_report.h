#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/campaign/world_data.h"
#include "src/simulation/card_trials.h"
#include "src/simulation/progressing_player.h"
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
  // The cell's force, the designers' measure of its difficulty (CellForce).
  double force = 0;
  // The cell lies on the last stretch of its world's path (CampaignPath::IsFar);
  // `farEnd`: it is one of the world's farthest cells.
  bool far = false;
  bool farEnd = false;
  // What a progressing player's victory on the cell paid; absent when no
  // progressing player played the campaign.
  std::optional<VictoryIncome> income;
  CellStats stats;
};

// What a player who wins every battle of a world in the campaign's order
// holds after each victory, taking each reward as soon as it comes.
struct PathIncomeRow {
  int step = 0;
  engine::Int2 grid;
  // The cell's force, the designers' measure of its difficulty (CellForce).
  double force = 0;
  double glory = 0;
  // Gems paid by the cell's victory, and by the glory path's rewards that
  // glory reached with it.
  double gemsFromCell = 0;
  double gemsFromGloryPath = 0;
  // Gems earned so far, none spent.
  double gems = 0;
};

// Everything the balance sheet is written from.
struct BalanceSheetInput {
  // The command that made the results.
  std::string command;
  std::vector<SimulationRow> rows;
  // Per world, in the order of the rows: its income along the path.
  std::vector<std::pair<std::string, std::vector<PathIncomeRow>>> income;
  // The cards' trials; none when they were not run.
  std::vector<CardValue> cards;
  // The designers' record of changed numbers (Markdown), appended as it stands.
  std::string notes;
  // The chart's file name beside the sheet; empty when there is none.
  std::string chartFile;
};

// The results as a table for the terminal, CSV, an SVG chart along the
// campaign path (one line per bot and deck) and a Markdown balance sheet.
// Every format is a pure function of the rows: the same rows give the same
// bytes.
class SimulationReport {
 public:
  // The income of a world's path, from its cells' rewards and the glory
  // path's first set (the configured one, else the built-in one).
  static std::vector<PathIncomeRow> IncomeAlongPath(const WorldData& world);
  // The cheapest gem price of the shop: the first thing earned gems can buy.
  static double FirstGemPurchase();
  // The income rows as a Markdown section of the balance sheet.
  static std::string IncomeSheet(const std::string& world, const std::vector<PathIncomeRow>& rows);
  static std::string Table(const std::vector<SimulationRow>& rows);
  static std::string Csv(const std::vector<SimulationRow>& rows);
  static std::string Chart(const std::vector<SimulationRow>& rows);
  // The balance sheet in Markdown: how the worlds meet their targets, a
  // table per world with every series' win rate side by side, the cards'
  // values for their mana, the income along each path and the notes.
  static std::string BalanceSheet(const BalanceSheetInput& input);
  // The cards' trials as a Markdown table.
  static std::string CardSheet(const std::vector<CardValue>& cards);
};

}  // namespace drumfield

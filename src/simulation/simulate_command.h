#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/simulation/battle_bot.h"

namespace drumfield {

// `drumfield simulate ...`: measures how hard the battles of a world are by
// playing each many times with a bot, and writes the results as a table on
// stdout, CSV and an SVG chart (and, when asked, the balance sheet).
class SimulateCommand {
 public:
  static constexpr const char* kName = "simulate";
  static constexpr int kDefaultRuns = 100;
  static constexpr uint64_t kDefaultSeed = 1;
  // Below this many battles the run is short enough to need no progress bar.
  static constexpr size_t kProgressBarBattles = 200;

  // Battles a card is tried in at each of its trial levels (CardTrials).
  static constexpr int kCardTrialRuns = 100;

  struct Options {
    std::vector<std::string> worlds;
    std::optional<engine::Int2> cell;
    bool all = false;
    // Every world with a map, in the campaign's order, every cell.
    bool allWorlds = false;
    int runs = kDefaultRuns;
    std::vector<BotKind> bots{BotKind::Greedy};
    // "new", "progression" or a profile file.
    std::vector<std::string> decks{"new"};
    int threads = 0;  // 0: one per core
    uint64_t seed = kDefaultSeed;
    std::string out = ".";
    std::string balanceSheet;
    // The designers' record of changed numbers, appended to the balance sheet.
    std::string balanceNotes;
    std::string assets;
    bool quiet = false;
    bool help = false;
    // The arguments that decide the results, for the balance sheet's heading.
    std::string resultArguments;
  };

  static std::string Usage();
  // Reads the arguments after the command's name; absent, with `error` set,
  // when they do not make a run.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
  // Runs and writes everything; the process's exit code.
  static int Run(const Options& options);
  // Parse and Run: the entry point from main.
  static int Main(const std::vector<std::string>& args);
};

}  // namespace drumfield

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "src/simulation/battle_bot.h"
#include "src/simulation/simulated_battle.h"

namespace drumfield {

// Many battles of one cell with one deck and one bot.
struct SimulationJob {
  SimulatedCell cell;
  SimulatedDeck deck;
  BotKind bot = BotKind::Greedy;
  int runs = 0;
  // Every battle's seeds derive from this one and the battle's number.
  uint64_t seed = 0;
};

// What the battles of one job came to.
struct CellStats {
  int runs = 0;
  int wins = 0;
  int timeouts = 0;
  double winRate = 0;
  // The 95 % interval of the win rate (Wilson's score interval).
  double winLow = 0;
  double winHigh = 0;
  double timeMedian = 0;
  double timeP90 = 0;
  // Means over all battles.
  double leaderHealth = 0;
  double cardsPlayed = 0;
  double manaUnspent = 0;
  // Battles in which every lesson of the tutorial was asked for before the end.
  int allLessons = 0;
};

// Runs jobs over worker threads. Each battle draws only from its own seeds
// and keeps its state to itself, and results are kept by battle number, so
// any number of threads gives the same results as one.
class SimulationRunner {
 public:
  using Progress = std::function<void(size_t done, size_t total)>;

  static uint64_t MixSeed(uint64_t seed, uint64_t value);
  // One battle of a job: the `run`-th.
  static BattleOutcome RunBattle(const SimulationJob& job, int run);
  // Every battle of every job, results per job in battle order. `progress`
  // is called on the calling thread now and then, and once at the end.
  static std::vector<std::vector<BattleOutcome>> Run(const std::vector<SimulationJob>& jobs, int threads,
                                                     const Progress& progress = {});
  static CellStats Summarize(const std::vector<BattleOutcome>& outcomes);
};

}  // namespace drumfield

/*
 * Plays batches of simulated battles on several threads and condenses their outcomes into per-cell
 * statistics. Run flattens the jobs into a list of (job, run) pairs, and its workers take pairs
 * from a shared counter and pass them to RunBattle. Each battle's seeds come from its job's seed
 * and run number alone, so the thread that plays it and the order of finishing do not affect them.
 * Summarize is a separate step over one list of outcomes, such as one job's entry in Run's result.
 */
#include "src/simulation/simulation_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "src/battle/objects_config_library.h"
#include "src/battle/units_config.h"
#include "src/framework/modules/game_context.h"
#include "src/tutorial/battle_lessons.h"

namespace drumfield {

namespace {

// z of the two-sided 95 % interval.
constexpr double kInterval95 = 1.959963984540054;
constexpr double kMedian = 0.5;
constexpr double kP90 = 0.9;
constexpr auto kProgressPoll = std::chrono::milliseconds(50);
// The bot's seed differs from the battle's, so the two streams never align.
constexpr uint64_t kBotSeedSalt = 0xB07B07B07ull;

// Expects ascending input and returns an actual sample, never an average of two: with 4 values the
// median has rank ceil(0.5 * 4) = 2, the lower middle one. The clamp keeps a quantile of 0 from
// underflowing the index.
double NearestRank(const std::vector<float>& sorted, double quantile) {
  if (sorted.empty()) return 0;
  const size_t rank = size_t(std::ceil(quantile * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

uint64_t SimulationRunner::MixSeed(uint64_t seed, uint64_t value) {
  uint64_t z = seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

BattleOutcome SimulationRunner::RunBattle(const SimulationJob& job, int run) {
  const uint64_t seed = MixSeed(job.seed, uint64_t(run));
  SimulatedBattle battle(job.cell, job.deck, seed, BattleBot::IsShownHints(job.bot));
  BattleBot bot(job.bot, MixSeed(seed, kBotSeedSalt));
  // The bot acts before each step, so it sees the state the previous step left.
  while (!battle.IsOver()) {
    bot.Update(battle);
    battle.Step();
  }
  BattleOutcome outcome = battle.Outcome();
  outcome.lessonsAsked = bot.lessonsAsked();
  return outcome;
}

std::vector<std::vector<BattleOutcome>> SimulationRunner::Run(const std::vector<SimulationJob>& jobs, int threads,
                                                              const Progress& progress) {
  // Shared read-only tables are built here, once, before any worker reads them.
  ObjectsConfigLibrary::configs();
  UnitsConfigInUse();
  BuiltInUnitsConfig();

  std::vector<std::vector<BattleOutcome>> results(jobs.size());
  std::vector<std::pair<size_t, int>> battles;
  for (size_t j = 0; j < jobs.size(); ++j) {
    // Every slot exists before a worker starts, so workers write to distinct elements without a
    // lock and nothing reallocates under them. A negative run count yields an empty list.
    results[j].resize(size_t(std::max(0, jobs[j].runs)));
    for (int r = 0; r < jobs[j].runs; ++r) battles.push_back({j, r});
  }
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  // The workers read the caller's game (its unit tables) and change nothing in it.
  GameContext& game = GameContext::Current();
  auto work = [&] {
    GameContext::Scope reading(game);
    // The atomic increment hands each index to exactly one worker.
    for (size_t i = next++; i < battles.size(); i = next++) {
      const auto [job, run] = battles[i];
      results[job][size_t(run)] = RunBattle(jobs[job], run);
      ++done;
    }
  };
  std::vector<std::thread> workers;
  // At least one worker starts, even with no battles, when it finds nothing to take and ends.
  const int count = std::clamp(threads, 1, int(std::max<size_t>(1, battles.size())));
  for (int t = 0; t < count; ++t) workers.emplace_back(work);
  // Progress is called only from the calling thread, so the callback needs no locking against the
  // workers.
  while (done.load() < battles.size()) {
    if (progress) progress(done.load(), battles.size());
    std::this_thread::sleep_for(kProgressPoll);
  }
  for (std::thread& worker : workers) worker.join();
  if (progress) progress(battles.size(), battles.size());
  return results;
}

CellStats SimulationRunner::Summarize(const std::vector<BattleOutcome>& outcomes) {
  CellStats stats;
  stats.runs = int(outcomes.size());
  // Returns before the divisions by n below.
  if (outcomes.empty()) return stats;
  std::vector<float> seconds;
  for (const BattleOutcome& o : outcomes) {
    if (o.won) ++stats.wins;
    if (o.timedOut) ++stats.timeouts;
    seconds.push_back(o.seconds);
    stats.leaderHealth += o.leaderHealth;
    stats.cardsPlayed += o.cardsPlayed;
    stats.manaUnspent += o.manaUnspent;
    if (o.lessonsAsked >= int(std::size(BattleLessons::kAll))) ++stats.allLessons;
  }
  const double n = double(outcomes.size());
  stats.leaderHealth /= n;
  stats.cardsPlayed /= n;
  stats.manaUnspent /= n;
  const double p = stats.wins / n;
  stats.winRate = p;
  const double z2 = kInterval95 * kInterval95;
  // Wilson score interval, which keeps a width even at 0 or 100 % wins: 100 wins in 100 give
  // centre 0.9815 and half 0.0185, so about 0.963 to 1.
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kInterval95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  stats.winLow = std::max(0.0, centre - half);
  stats.winHigh = std::min(1.0, centre + half);
  std::sort(seconds.begin(), seconds.end());
  stats.timeMedian = NearestRank(seconds, kMedian);
  stats.timeP90 = NearestRank(seconds, kP90);
  return stats;
}

}  // namespace drumfield

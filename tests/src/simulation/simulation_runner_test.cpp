/*
 * Runs batches of simulated battles and checks two things: that the number of threads does not
 * change the results, and that a list of outcomes is summed up correctly. The first check takes
 * jobs through the runner, the summary and the CSV report and compares the final text. The second
 * feeds hand-made outcomes straight to Summarize, so no battle is fought there.
 */
#include "src/simulation/simulation_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/simulation/simulation_report.h"
#include "src/simulation/simulation_fixture.h"

namespace drumfield {
namespace {

using testing::CellOf;
using testing::JobOf;

// Row i joins jobs[i] with outcomes[i], so the runner must return its results in the order of the
// jobs, whichever thread finishes first.
std::string CsvOf(const std::vector<SimulationJob>& jobs, int threads) {
  const auto outcomes = SimulationRunner::Run(jobs, threads);
  std::vector<SimulationRow> rows;
  for (size_t i = 0; i < jobs.size(); ++i) {
    SimulationRow row;
    row.world = "Test";
    row.bot = BattleBot::Name(jobs[i].bot);
    row.deck = "new";
    row.step = int(i) + 1;
    row.stats = SimulationRunner::Summarize(outcomes[i]);
    rows.push_back(row);
  }
  return SimulationReport::Csv(rows);
}

TEST(SimulationRunnerTest, EightThreadsWriteTheSameCsvAsOne) {
  // The jobs differ in enemies, bot and field length, and the last one in its seed, so swapped or
  // mixed results would show in the text.
  const std::vector<SimulationJob> jobs = {
      JobOf(CellOf({{ResourceId::Goblin, 1, 2}}), BotKind::Greedy, 6),
      JobOf(CellOf({{ResourceId::Skeleton, 2, 3}, {ResourceId::Archer, 2, 1}}), BotKind::Random, 6),
      JobOf(CellOf({{ResourceId::Troll, 3, 2}}, 2), BotKind::Greedy, 6, 99),
  };
  const std::string one = CsvOf(jobs, 1);
  EXPECT_EQ(CsvOf(jobs, 8), one);
  // And the same once more: nothing of one run leaks into the next.
  EXPECT_EQ(CsvOf(jobs, 1), one);
}

TEST(SimulationRunnerTest, SummaryOfOutcomes) {
  auto outcomes = [](std::vector<float> seconds, int wins) {
    std::vector<BattleOutcome> list;
    for (size_t i = 0; i < seconds.size(); ++i) {
      BattleOutcome o;
      o.seconds = seconds[i];
      // The first `wins` outcomes are won: 5 with ten durations gives a win rate of 0.5.
      o.won = int(i) < wins;
      list.push_back(o);
    }
    return list;
  };
  struct Case {
    std::vector<BattleOutcome> outcomes;
    double winRate, winLow, winHigh, median, p90;
  };
  // For the ten durations 10 to 100 the median is the 5th value, 50, and the 90th percentile the
  // 9th, 90, with no interpolation. One win of one still has a low bound of only 0.2065. An empty
  // list must give zeros, not a division by zero.
  const std::vector<Case> cases = {
      // Wilson's interval for 20 of 20 and 0 of 20; nearest-rank percentiles.
      {outcomes(std::vector<float>(20, 30.0f), 20), 1, 0.8389, 1, 30, 30},
      {outcomes(std::vector<float>(20, 30.0f), 0), 0, 0, 0.1611, 30, 30},
      {outcomes({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 5), 0.5, 0.2366, 0.7634, 50, 90},
      {outcomes({5}, 1), 1, 0.2065, 1, 5, 5},
      {{}, 0, 0, 0, 0, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const CellStats s = SimulationRunner::Summarize(cases[i].outcomes);
    EXPECT_NEAR(s.winRate, cases[i].winRate, 1e-4) << i;
    EXPECT_NEAR(s.winLow, cases[i].winLow, 1e-4) << i;
    EXPECT_NEAR(s.winHigh, cases[i].winHigh, 1e-4) << i;
    EXPECT_FLOAT_EQ(s.timeMedian, cases[i].median) << i;
    EXPECT_FLOAT_EQ(s.timeP90, cases[i].p90) << i;
  }
}

}  // namespace
}  // namespace drumfield

// Simulated battles of a mid-campaign cell (orcs, archers and a goblin on a
// field of three pieces) played by the greedy bot, as `drumfield simulate`
// plays them: one thread, and eight side by side. x_real_time_per_thread is
// seconds of battle per second of wall time on each thread, the work done
// whatever battles a thread happened to draw.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_game.h"

#include "src/simulation/campaign_path.h"
#include "src/battle_view/field_pieces.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield {
namespace {

SimulationJob MidCampaignJob() {
  static const FieldPiece piece{10, {{-3, 1}, {2, 3}, {0, 5}, {-1, 7}, {4, 8}}};
  SimulationJob job;
  job.cell.enemies = {{ResourceId::Orc, 3, 2}, {ResourceId::Archer, 3, 2}, {ResourceId::Goblin, 3, 1}};
  job.cell.pieces = {&piece};
  job.cell.totalPieces = 3;
  job.deck = SimulatedDecks::NewProfile();
  job.bot = BotKind::Greedy;
  job.runs = 1;
  job.seed = 20261230;
  return job;
}

void BM_SimulateBattle(benchmark::State& state) {
  GameContext::Scope reading(BenchGame());
  const SimulationJob job = MidCampaignJob();
  double battleSeconds = 0;
  int wins = 0;
  // Every thread plays the same runs from the first, so eight threads do the
  // same work per battle as one and battles_per_second compares like for like.
  int run = 0;
  for (auto _ : state) {
    const BattleOutcome outcome = SimulationRunner::RunBattle(job, run++);
    battleSeconds += outcome.seconds;
    wins += outcome.won ? 1 : 0;
  }
  state.counters["x_real_time_per_thread"] =
      benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kAvgThreads);
  state.counters["battles_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["win_rate"] = benchmark::Counter(double(wins) / double(state.iterations()), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_SimulateBattle)->Unit(benchmark::kMillisecond)->UseRealTime()->Threads(1)->Threads(8);

}  // namespace
}  // namespace drumfield

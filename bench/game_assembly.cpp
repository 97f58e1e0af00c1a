// The benchmarks run in a game put together as the binary's is; a benchmark
// that needs a blank one makes its own for as long as it runs.
#include "bench_game.h"

#include "src/app/game_assembly.h"
#include "src/battle/units_config.h"

namespace {

std::unique_ptr<drumfield::GameContext> MakeGame() {
  auto game = drumfield::NewGame();
  // The unit tables exist before any worker thread reads them.
  drumfield::UnitsConfigInUse();
  drumfield::BuiltInUnitsConfig();
  return game;
}

const std::unique_ptr<drumfield::GameContext> kGame = MakeGame();

}  // namespace

drumfield::GameContext& BenchGame() { return *kGame; }

// Starting routines while many are already running: a script's taps each
// start one, and a long script may have hundreds of thousands in flight in
// one frame. Starting one must cost the same however many run.
#include <benchmark/benchmark.h>

#include "engine/core/routine.h"

namespace {

engine::Routine WaitsAFrame() { co_await engine::NextFrame(); }

engine::Routine EndsAtOnce() { co_return; }

// Time per start with `state.range(0)` routines already waiting.
void BM_StartAmongRunning(benchmark::State& state) {
  engine::Scheduler::Clear();
  for (int64_t i = 0; i < state.range(0); ++i) engine::Scheduler::Start(WaitsAFrame());
  for (auto _ : state) {
    engine::Scheduler::Start(WaitsAFrame());
    engine::Scheduler::Start(EndsAtOnce());
  }
  state.counters["running"] = double(engine::Scheduler::Count());
  engine::Scheduler::Clear();
}
BENCHMARK(BM_StartAmongRunning)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Stopping one routine by its id among many.
void BM_StopAmongRunning(benchmark::State& state) {
  engine::Scheduler::Clear();
  for (int64_t i = 0; i < state.range(0); ++i) engine::Scheduler::Start(WaitsAFrame());
  for (auto _ : state) engine::Scheduler::Stop(engine::Scheduler::Start(WaitsAFrame()));
  engine::Scheduler::Clear();
}
BENCHMARK(BM_StopAmongRunning)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

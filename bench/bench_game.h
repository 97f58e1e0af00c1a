#pragma once
#include "src/framework/modules/game_context.h"

// The game the benchmarks run in (bench/game_assembly.cpp), put together as
// the binary's is; a benchmark's worker threads adopt it to read its tables.
drumfield::GameContext& BenchGame();

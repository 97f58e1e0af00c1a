#pragma once
#include <vector>

#include "src/framework/modules/game_context.h"

namespace testing_support {

// Every test runs in a game of its own: a new game is made for it before it
// starts and dropped after it ends (tests/support/fresh_game.cpp), so a test
// starts as a fresh process would and leaves nothing behind for the next.
// That game is put together as the binary's is, with all its modules.

// The test's game, current now.
drumfield::GameContext& TestGame();

// Drops the test's game and makes a fresh one that runs the modules of
// `registry` only: the start of a test that starts a few modules, or the
// next run of the game in a test that stops and starts it again. Settings of
// the old game (the data folder, the clock) do not carry over.
drumfield::GameContext& UseGame(std::vector<drumfield::ModuleFactory> registry);

// A fresh game with no modules, started, with a quiet log.
void StartEmptyGame();

// Ends the test's scenes now, before its fixture goes: a fixture whose
// behaviours point into it calls it from TearDown.
void EndScenes();

}  // namespace testing_support

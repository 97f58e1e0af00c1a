// The test framework and what the game's files share, compiled once.
#pragma once
#include "pch_game.h"

#include <gtest/gtest.h>

// What the game's files share beyond the standard library: the JSON library
// behind every document.
#pragma once
#include "pch_std.h"

#include <nlohmann/json.hpp>

#pragma once
// Bounds on everything the game reads from outside: the profile, the
// configuration and the world files. A value beyond them is logged with its
// place and replaced by its default; the game's arithmetic on what passes
// cannot overflow. Whatever writes a value the readers check keeps it within
// the same bounds, so nothing the game saves is refused when it is read.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace drumfield::InputLimits {

// A document file larger than this is refused (and a profile kept aside):
// no real save comes near it, and reading a huge one stalls the start.
inline constexpr std::uintmax_t kMaxDocumentBytes = 4u * 1024 * 1024;

// Grid positions, battle and map alike. The battle field is nine cells wide
// and the largest map a few dozen, so this leaves room for any world while
// keeping neighbour arithmetic far from the int range.
inline constexpr int kMaxGridCoordinate = 10000;

constexpr bool IsOnGrid(int x, int y) {
  return x >= -kMaxGridCoordinate && x <= kMaxGridCoordinate && y >= -kMaxGridCoordinate &&
         y <= kMaxGridCoordinate;
}

// Balances, statistics and every other real number in a document.
inline constexpr double kMaxMagnitude = 1e15;

// A number brought within ±kMaxMagnitude; NaN becomes 0.
inline double ClampMagnitude(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, -kMaxMagnitude, kMaxMagnitude);
}

// A balance or a count: from 0 to kMaxMagnitude; NaN becomes 0.
inline double ClampCount(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0, kMaxMagnitude);
}

// A count (a whole number of things) that fits an int, for a loop or an
// index; NaN and negatives become 0.
inline int WholeCount(double value, int limit) {
  if (!(value > 0)) return 0;
  return value >= double(limit) ? limit : static_cast<int>(value);
}

// Texts (names, ids, language codes) and the entries of one list or table.
inline constexpr std::size_t kMaxTextLength = 4096;
inline constexpr std::size_t kMaxListLength = 10000;

// A language code such as "en-US" or "zh-Hant-TW".
inline constexpr std::size_t kMaxLanguageCodeLength = 16;

// Field pieces laid out for one battle; each one is a row of the field that
// units walk and paths are searched over.
inline constexpr int kMaxChunksPerCell = 16;

// Enemies of one line of a cell's enemy list, and the level of a unit.
inline constexpr int kMaxEnemiesPerLine = 50;
inline constexpr int kMaxUnitLevel = 1000;

// How far apart a world's battle cells may lie, in grid steps either way.
// The map draws water over the whole box around them, so one far cell would
// fill memory with water; real worlds span about a dozen.
inline constexpr int kMaxMapSpan = 128;

// Chests one reward line hands out: each is rolled, credited and shown in a
// popup of its own.
inline constexpr int kMaxChestsPerReward = 100;

// The energy a battle may cost.
inline constexpr int kMaxEnergyCost = 1000;

// Kinds of cards one chest may hold.
inline constexpr int kMaxChestKinds = 100;

// Seconds of play counted, about a hundred years: the whole minutes of it
// always fit an int.
inline constexpr double kMaxPlaySeconds = 3.2e9;

}  // namespace drumfield::InputLimits

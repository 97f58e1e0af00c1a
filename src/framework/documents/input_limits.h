#pragma once
// Bounds on everything the game reads from outside: the profile, the
// configuration and the world files. A value beyond them is logged with its
// place and replaced by its default; the game's arithmetic on what passes
// cannot overflow.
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

}  // namespace drumfield::InputLimits

#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace drumfield {

// Rounds to the nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Prices and rewards are rounded this way
// so that halving a table of amounts does not drift upward.
inline double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact: both share the value's precision
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// A whole double as a 64-bit integer, saturating instead of overflowing;
// NaN becomes 0. Values from a broken configuration must not be undefined.
inline int64_t SaturatingToInt64(double whole) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (std::isnan(whole)) return 0;
  if (whole >= kLimit) return std::numeric_limits<int64_t>::max();
  if (whole < -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(whole);
}

inline int32_t SaturatingToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace drumfield

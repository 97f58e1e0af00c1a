#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/decimal_text.h"

// The portable writer stands in for std::to_chars where the standard library
// lacks it (the web build), and saved documents must not change a byte when
// they move between platforms, so it is held to to_chars itself here.

namespace {

using engine::DecimalText::PortableFixed;
using engine::DecimalText::PortableShortest;

template <class T>
std::string LibraryText(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string LibraryFixed(double value, int decimals) {
  std::string buffer(400, '\0');
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

// Values where shortest printing goes wrong most easily: zeros and
// infinities, the limits, subnormals, powers of two (whose lower gap is half
// the upper one) and of ten, where fixed and scientific notation trade
// places, and the decimals a game stores.
std::vector<double> EdgeDoubles() {
  using L = std::numeric_limits<double>;
  std::vector<double> values = {0.0,     -0.0,   L::infinity(), -L::infinity(), L::max(), L::lowest(), L::min(),
                                L::denorm_min(), -L::denorm_min(), L::epsilon(), 0.1,   0.2,  0.3,  1.0 / 3,
                                2.0 / 3, 1.15 * 100, 5e-324, 1e21,  1e22,  1e23,  123456789012345678.0,
                                9007199254740993.0, 9007199254740992.0, 1e-5, 1e-6, 1e-7, 0.001, 100, 1e15, 1e16,
                                1e17, 12345678901234567890.0, 0.5,  1.5,  2.5,  299792458, 4.35, 0.01, 1e100, 1e-100};
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  for (int e = -323; e <= 308; ++e) values.push_back(std::pow(10.0, e));
  for (int k = 0; k < 2000; ++k) values.push_back(k / 100.0);
  for (int k = 0; k < 1000; ++k) values.push_back(k * 0.1);
  return values;
}

}  // namespace

TEST(DecimalText, ShortestDoublesMatchToChars) {
  std::vector<double> values = EdgeDoubles();
  std::mt19937_64 bits(20270101);
  for (int i = 0; i < 40000; ++i) {
    const double v = std::bit_cast<double>(bits());
    if (!std::isnan(v)) values.push_back(v);
  }
  // Numbers of everyday size, not just of random bit patterns.
  std::uniform_real_distribution<double> everyday(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) values.push_back(everyday(bits));
  for (int i = 0; i < 10000; ++i) values.push_back(double(int64_t(bits() >> (i % 60))));
  for (double v : values) {
    ASSERT_EQ(PortableShortest(v), LibraryText(v)) << std::hexfloat << v;
  }
}

TEST(DecimalText, ShortestFloatsMatchToChars) {
  using L = std::numeric_limits<float>;
  std::vector<float> values = {0.0f, -0.0f, L::infinity(), -L::infinity(), L::max(), L::lowest(), L::min(),
                               L::denorm_min(), 0.1f, 0.2f, 1.0f / 3, 16777216.0f, 16777217.0f, 1e10f, 1e-10f, 3.4e38f};
  for (int e = -149; e <= 127; ++e) values.push_back(std::ldexp(1.0f, e));
  for (int k = 0; k < 2000; ++k) values.push_back(float(k) / 100.0f);
  std::mt19937 bits(7);
  for (int i = 0; i < 50000; ++i) {
    const float v = std::bit_cast<float>(uint32_t(bits()));
    if (!std::isnan(v)) values.push_back(v);
  }
  for (float v : values) {
    ASSERT_EQ(PortableShortest(v), LibraryText(v)) << std::hexfloat << v;
  }
}

TEST(DecimalText, NotANumberKeepsItsSign) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PortableShortest(nan), LibraryText(nan));
  EXPECT_EQ(PortableShortest(-nan), LibraryText(-nan));
  EXPECT_EQ(PortableShortest(float(-nan)), LibraryText(float(-nan)));
  EXPECT_EQ(PortableFixed(-nan, 2), LibraryFixed(-nan, 2));
}

TEST(DecimalText, FixedMatchesToChars) {
  std::vector<double> values = EdgeDoubles();
  std::mt19937_64 bits(99);
  std::uniform_real_distribution<double> everyday(-1e7, 1e7);
  for (int i = 0; i < 20000; ++i) values.push_back(everyday(bits));
  for (double v : values) {
    if (std::abs(v) > 1e300) continue;  // longer than the comparison buffer
    for (int decimals : {-1, 0, 1, 2, 3, 6, 17}) {
      ASSERT_EQ(PortableFixed(v, decimals), LibraryFixed(v, decimals)) << std::hexfloat << v << " " << decimals;
    }
  }
}

TEST(DecimalText, ShortestTextReadsBackAsTheSameValue) {
  std::mt19937_64 bits(3);
  for (int i = 0; i < 10000; ++i) {
    const double v = std::bit_cast<double>(bits());
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(engine::DecimalText::ReadDouble(engine::DecimalText::Shortest(v), 0), v);
  }
  // A float widens to the double its own shortest text names.
  EXPECT_EQ(engine::DecimalText::ReadDouble(engine::DecimalText::Shortest(0.1f), 0), 0.1);
  EXPECT_EQ(engine::DecimalText::ReadDouble("nope", 4.5), 4.5);
  EXPECT_EQ(engine::DecimalText::ReadDouble("", 4.5), 4.5);
}

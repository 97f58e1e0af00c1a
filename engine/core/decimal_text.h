#pragma once
#include <string>
#include <string_view>

namespace engine {

// Floating-point numbers as text, byte for byte as std::to_chars writes them:
// saved documents hold these bytes, so a profile written on one platform
// reads back and saves again unchanged on every other, including those whose
// standard library has no floating-point to_chars (the web toolchain's).
namespace DecimalText {

// The fewest significant digits that read back as the same value, in fixed
// or scientific notation, whichever is shorter (fixed on a tie): "0.1",
// "1e+22", "-0", "inf", "nan".
std::string Shortest(double value);
std::string Shortest(float value);
// Exactly `decimals` digits after the point, correctly rounded ("2.50").
std::string Fixed(double value, int decimals);
// The nearest double to decimal text such as Shortest writes (no leading
// blanks or '+'); `fallback` when the text is not a number.
double ReadDouble(std::string_view text, double fallback);

// The same answers worked out with printf and strtod alone, whatever the
// standard library offers; what Shortest uses where to_chars is missing.
// Tests hold them to std::to_chars on many values.
std::string PortableShortest(double value);
std::string PortableShortest(float value);
std::string PortableFixed(double value, int decimals);

}  // namespace DecimalText
}  // namespace engine

#include "engine/core/decimal_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace engine::DecimalText {
namespace {

// Room for the longest fixed text of a double (309 whole digits) besides the
// decimals asked for.
constexpr int kFixedRoom = 330;
constexpr int kDefaultDecimals = 6;  // what a negative precision means to printf and to_chars

// printf's fixed notation, which is exact.
std::string FixedOf(double value, int decimals) {
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.pop_back();
  return text;
}

// A positive decimal d1.d2d3... x 10^exponent; the first digit is never 0.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// `magnitude` correctly rounded to `count` significant digits.
Decimal Rounded(double magnitude, int count) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  Decimal d;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p) {
    if (*p != '.') d.digits += *p;
  }
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  return d;
}

// The neighbouring decimal with as many digits, above or below. Below a
// power of ten the digits are a tenth as far apart ("100" steps down to
// "999" of the next lower exponent), above "999" they are ten times farther.
Decimal Step(Decimal d, bool up) {
  std::string& s = d.digits;
  int i = int(s.size()) - 1;
  if (up) {
    while (i >= 0 && s[size_t(i)] == '9') s[size_t(i--)] = '0';
    if (i < 0) {
      s.insert(s.begin(), '1');
      s.pop_back();
      ++d.exponent;
    } else {
      ++s[size_t(i)];
    }
  } else {
    while (i > 0 && s[size_t(i)] == '0') s[size_t(i--)] = '9';
    --s[size_t(i)];
    if (s[0] == '0') {
      s.erase(s.begin());
      s.push_back('9');
      --d.exponent;
    }
  }
  return d;
}

template <class T>
T ReadBack(const Decimal& d) {
  std::string text = d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

// The shortest digits that read back as `magnitude`, and of those the
// nearest to it. The correctly rounded decimal of each length is the
// nearest; when it misses only because the gap to the next lower value is
// half the one above (just over a power of two), its neighbour on the wide
// side is the one left to try.
template <class T>
Decimal ShortestDigits(T magnitude) {
  constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
  for (int count = 1; count < kMaxDigits; ++count) {
    Decimal nearest = Rounded(double(magnitude), count);
    if (ReadBack<T>(nearest) == magnitude) return nearest;
    for (bool up : {false, true}) {
      Decimal next = Step(nearest, up);
      if (ReadBack<T>(next) == magnitude) return next;
    }
  }
  return Rounded(double(magnitude), kMaxDigits);
}

// to_chars' choice between "123.4" and "1.234e+02": the shorter, fixed on a
// tie. A whole number in fixed notation shows its exact digits rather than
// the shortest ones padded with zeros: 2^27 as a float is "134217728", not
// "134217730".
std::string Notation(const Decimal& d, double magnitude) {
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = int(digits.size());
  const int e = d.exponent;
  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", e < 0 ? '-' : '+', std::abs(e));
  scientific += power;
  if (e >= count - 1) {
    // Measured as the shortest digits padded with zeros, as to_chars does.
    return size_t(e + 1) <= scientific.size() ? FixedOf(magnitude, 0) : scientific;
  }
  std::string fixed;
  if (e >= 0) {
    fixed = digits.substr(0, size_t(e + 1)) + "." + digits.substr(size_t(e + 1));
  } else {
    fixed = "0." + std::string(size_t(-e - 1), '0') + digits;
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

template <class T>
std::string PortableShortestOf(T value) {
  const bool negative = std::signbit(value);
  const std::string sign = negative ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const T magnitude = negative ? -value : value;
  return sign + Notation(ShortestDigits(magnitude), double(magnitude));
}

#if defined(__cpp_lib_to_chars)
template <class T>
std::string LibraryShortest(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
#endif

}  // namespace

std::string PortableShortest(double value) { return PortableShortestOf(value); }
std::string PortableShortest(float value) { return PortableShortestOf(value); }

std::string PortableFixed(double value, int decimals) { return FixedOf(value, decimals); }


#if defined(__cpp_lib_to_chars)

std::string Shortest(double value) { return LibraryShortest(value); }
std::string Shortest(float value) { return LibraryShortest(value); }

std::string Fixed(double value, int decimals) {
  std::string buffer(size_t(kFixedRoom + std::max(decimals, kDefaultDecimals)), '\0');
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return PortableFixed(value, decimals);
  buffer.resize(size_t(result.ptr - buffer.data()));
  return buffer;
}

double ReadDouble(std::string_view text, double fallback) {
  double value = fallback;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : fallback;
}

#else

std::string Shortest(double value) { return PortableShortest(value); }
std::string Shortest(float value) { return PortableShortest(value); }
std::string Fixed(double value, int decimals) { return PortableFixed(value, decimals); }

double ReadDouble(std::string_view text, double fallback) {
  // strtod also takes blanks and a '+' in front, which from_chars refuses.
  if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return fallback;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() ? fallback : value;
}

#endif

}  // namespace engine::DecimalText

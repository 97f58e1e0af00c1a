/*
 * Turns numbers, amounts, multipliers and durations into display text. Number is the shared path
 * for compact amounts: it scales by thousands, prints through Fixed and adds a suffix, and the
 * resource, have/need and log formatters build on it. Cuts to whole numbers tolerate a little
 * binary noise, and the plain number methods hand infinities and NaN to General. The thousands
 * separator is kept per game and is read by NumberFull.
 */
#include "src/framework/text/formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/app/application.h"
#include "engine/core/decimal_text.h"
#include "src/framework/core/rounding.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {

namespace {

// Scaling starts below 1000, so 899 prints as 899 but 900 as 0.9K.
constexpr double kCompactThreshold = 900;
constexpr std::string_view kHaveColor = "#fcc";
constexpr std::string_view kShortfallColor = "#ffffff77";

// "", K, M, B, T, then aa..az and ba..bz.
const std::array<std::string, Formats::kSuffixCount>& Suffixes() {
  static const auto table = [] {
    std::array<std::string, Formats::kSuffixCount> t;
    t[0] = "";
    t[1] = "K";
    t[2] = "M";
    t[3] = "B";
    t[4] = "T";
    int i = 5;
    // The loops fill indices 5 to 56, so kSuffixCount must be at least 57.
    for (char first : {'a', 'b'}) {
      for (char second = 'a'; second <= 'z'; ++second) t[i++] = std::string{first, second};
    }
    return t;
  }();
  return table;
}

std::string Fixed(double value, int decimals) {
  // Past this length the number reads better in general notation.
  constexpr size_t kLongestFixed = 400;
  std::string text = engine::DecimalText::Fixed(value, decimals);
  return text.size() <= kLongestFixed ? text : Formats::General(value);
}

// Binary noise allowed when cutting a value to a whole number, relative to
// its size: 1.15 * 100 is stored as 114.99999999999999 and must still count
// as 115, and the repeated division of a huge number by 1000 must still
// land on 5 rather than 4.9.
constexpr double kRelativeNoise = 1e-12;

// Sets nearest whether or not the test passes. The tolerance is a flat 1e-12 up to size 1 and
// grows with the value beyond it: about 5e-6 at five million.
bool NearlyWhole(double value, double& nearest) {
  nearest = std::round(value);
  return std::fabs(value - nearest) <= kRelativeNoise * std::max(1.0, std::fabs(value));
}

double WholePartOf(double value) {
  double nearest;
  return NearlyWhole(value, nearest) ? nearest : std::trunc(value);
}

// Differs from WholePartOf below zero: -1.5 gives -2 here and -1 there.
double FloorOf(double value) {
  double nearest;
  return NearlyWhole(value, nearest) ? nearest : std::floor(value);
}

// Avoids "-0" for a value that is zero.
double WithoutNegativeZero(double value) { return value == 0 ? 0.0 : value; }

}  // namespace

// A no-break space where the locale groups with spaces, a dot where it
// groups with dots, else a comma.
std::string Formats::GroupSeparatorForLocale(std::string_view locale) {
  // Just the part before the first hyphen counts, so "de-AT" and "de" both give a dot. With no
  // hyphen, find returns npos and substr keeps the whole text.
  const std::string_view language = locale.substr(0, locale.find('-'));
  constexpr std::string_view kSpaceGrouping[] = {"ru", "uk", "be", "kk", "fr", "pl", "cs", "sk", "fi", "sv", "nb", "bg"};
  constexpr std::string_view kDotGrouping[] = {"de", "es", "it", "pt", "nl", "tr", "id", "da", "el", "ro", "sr", "hr"};
  for (auto l : kSpaceGrouping) {
    if (language == l) return "\u00a0";
  }
  for (auto l : kDotGrouping) {
    if (language == l) return ".";
  }
  return ",";
}

namespace {

// The current game's thousands separator: the device's, unless set.
struct SeparatorState {
  std::string separator = Formats::GroupSeparatorForLocale(engine::Application::systemLanguage());
};

std::string& GroupSeparatorStorage() { return GameContext::Current().Get<SeparatorState>().separator; }

std::string TwoDigits(int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, which fits with the terminator.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
  return buffer;
}

std::string IconAndAmount(const std::string& name, const std::string& amount, bool iconAfter) {
  const std::string icon = Formats::SpriteTag(name);
  return iconAfter ? amount + icon : icon + amount;
}

void AppendItem(std::string& text, const std::string& item) {
  if (!text.empty()) text += " ";
  text += item;
}

int64_t WholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // negatives and NaN show as zero
  return SaturatingToInt64(std::floor(seconds));
}

}  // namespace

std::string Formats::General(double value) { return engine::DecimalText::Shortest(value); }

std::string Formats::Number(double score) {
  if (!std::isfinite(score)) return General(score);
  double a = score;
  int suffix = 0;
  // Each step divides by 1000 and keeps one decimal, cut toward zero. Past
  // the last suffix the number simply grows in front of "bz".
  while (suffix < kSuffixCount - 1 && a >= kCompactThreshold) {
    // Dividing by 100, flooring and dividing by 10 keeps one decimal of the thousandth: 1290 gives
    // 12, then 1.2, shown as 1.2K. 1250000 becomes 1250, still above the threshold, and then 1.2,
    // shown as 1.2M.
    a = FloorOf(a / 100) / 10;
    ++suffix;
  }
  std::string text;
  // A scaled value already holds one cut decimal; an unscaled one shows its
  // nearest tenth.
  if (suffix == 0) a = std::round(a * 10) / 10;
  if (double whole; NearlyWhole(a, whole)) {
    a = whole;
  }
  // Whole results drop the decimal, so 2000 is 2K rather than 2.0K.
  if (a == std::floor(a)) {
    text = Fixed(WithoutNegativeZero(a), 0);
  } else {
    const double tenths = WholePartOf(a * 10);
    text = Fixed(WithoutNegativeZero(tenths) / 10, 1);
    if (a < 0 && tenths == 0) text = "-" + text;
  }
  return text + Suffixes()[suffix];
}

std::string Formats::NumberFull(double score) {
  if (!std::isfinite(score)) return General(score);
  const std::string digits = Fixed(WithoutNegativeZero(RoundHalfToEven(score)), 0);
  const bool negative = !digits.empty() && digits[0] == '-';
  const std::string_view body = std::string_view(digits).substr(negative ? 1 : 0);
  std::string text = negative ? "-" : "";
  for (size_t i = 0; i < body.size(); ++i) {
    // A separator goes in wherever the digits left, this one included, are a multiple of three,
    // except at the front: 1234567 has 6 left at index 1 and 3 at index 4, giving 1,234,567 with a
    // comma. The sign is split off first so that it is not counted as a digit.
    if (i > 0 && (body.size() - i) % 3 == 0) text += GroupSeparator();
    text += body[i];
  }
  return text;
}

std::string Formats::OneDecimal(double value) {
  if (!std::isfinite(value)) return General(value);
  const std::string text = Fixed(value, 1);
  // A small negative such as -0.04 prints as "-0.0"; the sign is dropped here.
  return text == "-0.0" ? "0.0" : text;
}

std::string Formats::WholePart(double value) {
  if (!std::isfinite(value)) return General(value);
  // Truncating -0.5 yields negative zero, which would otherwise print with a sign.
  return Fixed(WithoutNegativeZero(WholePartOf(value)), 0);
}

// With 5 of 10 this shows 5/10 with the 5 coloured; with 12 of 10 it shows just 10.
std::string Formats::TwoNumbers(double have, double need) {
  if (have >= need) return Number(need);
  return "<color=" + std::string(kHaveColor) + ">" + Number(have) + "</color>/" + Number(need);
}

// Below 1 the result is a reduction, with the percentage cut before the subtraction: 0.995 becomes
// 99, then 100 - 99, shown as -1%. From 1 upward it is the gain: 1.15 shows as +15%, and exactly 1
// as +0%.
std::string Formats::Multiplier(double multiplier) {
  constexpr double kPercent = 100;
  if (multiplier < 1) {
    return "-" + WholePart(kPercent - WholePartOf(multiplier * kPercent)) + "%";
  }
  return "+" + WholePart((multiplier - 1) * kPercent) + "%";
}

std::string Formats::Resources(const NamedAmounts& resources, bool iconAfter) {
  std::string text;
  for (const auto& [name, amount] : resources) AppendItem(text, IconAndAmount(name, Number(amount), iconAfter));
  return text;
}

// The lists are paired by position: have must hold at least as many entries as need, in the same
// order, because names are taken from need alone.
std::string Formats::HaveNeed(const NamedAmounts& have, const NamedAmounts& need) {
  std::string text;
  for (size_t i = 0; i < need.size(); ++i) {
    const auto& [name, needed] = need[i];
    const double amount = have[i].second;
    std::string item = SpriteTag(name);
    if (needed <= amount) {
      item += Number(needed);
    } else {
      item += "<color=" + std::string(kShortfallColor) + ">" + Number(amount) + "</color>/" + Number(needed);
    }
    AppendItem(text, item);
  }
  return text;
}

// Unlike Resources, amounts are cut to whole numbers and not compacted: 1250.7 shows as 1250, not
// 1.2K.
std::string Formats::EntitiesFull(const NamedAmounts& resources, bool iconAfter) {
  std::string text;
  for (const auto& [name, amount] : resources) AppendItem(text, IconAndAmount(name, WholePart(amount), iconAfter));
  return text;
}

std::string Formats::ResourcesForLog(const NamedAmounts& resources) {
  std::string text;
  for (const auto& [name, amount] : resources) AppendItem(text, "[" + name + "]x" + Number(amount));
  return text;
}

// Hours wrap at 24 and days are not shown: 90061 seconds is 25 hours, 1 minute and 1 second,
// printed as 01:01:01.
std::string Formats::FormatTime(double seconds) {
  constexpr int64_t kHoursPerDay = 24;
  const int64_t total = WholeSeconds(seconds);
  return TwoDigits(total / 3600 % kHoursPerDay) + ":" + TwoDigits(total / 60 % 60) + ":" +
         TwoDigits(total % 60);
}

// Hours are left out and minutes wrap at 60, so 3725 seconds prints as 02:05.
std::string Formats::FormatTimeShort(double seconds) {
  const int64_t total = WholeSeconds(seconds);
  return TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
}

std::string Formats::SpriteTag(std::string_view spriteName) {
  return "<sprite name=" + std::string(spriteName) + ">";
}

void Formats::SetGroupSeparator(std::string separator) { GroupSeparatorStorage() = std::move(separator); }

// Returns a reference to the stored text, so a later SetGroupSeparator changes what a holder sees.
const std::string& Formats::GroupSeparator() { return GroupSeparatorStorage(); }

}  // namespace drumfield

/*
 * Compares the texts that Formats produces with expected strings, from plain and shortened numbers
 * to times, multipliers and resource lists. Most number tests walk a table of NumberCase rows and
 * print the value of a row that fails. The group separator is process-wide state, so the test that
 * changes it saves the old one and puts it back.
 */
#include "src/economy/resource_id.h"
#include "src/framework/text/formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "src/framework/core/hash_table.h"

namespace drumfield {
namespace {

struct NumberCase {
  double value;
  const char* text;
};

TEST(FormatsTest, GeneralNumberIsShortestRoundTrip) {
  const NumberCase cases[] = {
      {100, "100"},       {2.5, "2.5"},        {0.1, "0.1"},   {-7.2, "-7.2"}, {0, "0"},
      {1234567, "1234567"}, {1e21, "1e+21"},   {0.3, "0.3"},   {-42, "-42"},
      {123456789012, "123456789012"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formats::General(c.value), c.text) << c.value;
  // The sum is not exactly 0.3 in binary. Its text must carry enough digits to read back as the
  // same double.
  EXPECT_EQ(std::stod(Formats::General(0.1 + 0.2)), 0.1 + 0.2);
}

TEST(FormatsTest, CompactNumberThresholds) {
  // Scaling starts at nine tenths of the next unit, so 899 stays whole while 900 becomes 0.9K. The
  // scaled tenth is cut, not rounded: 999 gives 0.9K and 1099 gives 1K. Negative values are not
  // scaled. After T the suffixes run aa, ab and so on, one per factor of 1000, so 1e33 is 1ag.
  const NumberCase cases[] = {
      {0, "0"},           {12.34, "12.3"},       {2.5, "2.5"},       {899, "899"},
      {900, "0.9K"},      {999, "0.9K"},         {1000, "1K"},       {1099, "1K"},
      {1100, "1.1K"},     {899999, "899.9K"},    {900000, "0.9M"},   {12345678, "12.3M"},
      {-5000, "-5000"},   {-2.5, "-2.5"},        {899.96, "900"},  {1e9, "1B"},
      {1e12, "1T"},       {1e15, "1aa"},         {2.6e18, "2.6ab"},  {1e15 * 1000 * 1000 * 1000 * 1000 * 1000 * 1000, "1ag"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formats::Number(c.value), c.text) << c.value;
}

// An unscaled value shows its nearest tenth, as FormatSeconds does; a scaled
// one keeps the tenth cut toward zero.
TEST(FormatsTest, UnscaledNumbersShowTheirNearestTenth) {
  // Halves move away from zero, as in 0.05 to 0.1 and 2.25 to 2.3, and a result of zero loses its
  // minus sign. The scaled 1190 is cut to 1.1K, where rounding would give 1.2K.
  const NumberCase cases[] = {
      {12.36, "12.4"}, {7.77, "7.8"},  {12.34, "12.3"}, {-2.46, "-2.5"}, {0.96, "1"},
      {-0.04, "0"},    {0.05, "0.1"},  {2.25, "2.3"},   {899.94, "899.9"}, {1099, "1K"},
      {1190, "1.1K"},  {1199, "1.1K"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formats::Number(c.value), c.text) << c.value;
}

TEST(FormatsTest, CompactNumberBeyondTheLastSuffixStaysOnIt) {
  // 1000^56 is the scale of "bz", the last of the 57 suffixes.
  const double bz = std::pow(1000.0, 56);
  EXPECT_EQ(Formats::Number(5 * bz), "5bz");
  EXPECT_EQ(Formats::Number(5000 * bz), "5000bz");
  EXPECT_EQ(Formats::Number(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(Formats::Number(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(FormatsTest, NumberFullGroupsThousands) {
  const std::string deviceSeparator = Formats::GroupSeparator();
  Formats::SetGroupSeparator(",");
  // Exact halves go to the even neighbour: 999.5 becomes 1,000 but 2.5 becomes 2.
  const NumberCase cases[] = {
      {0, "0"},          {999, "999"},         {1000, "1,000"},       {1234567.8, "1,234,568"},
      {-1234567, "-1,234,567"}, {999.5, "1,000"}, {2.5, "2"},        {1e15, "1,000,000,000,000,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formats::NumberFull(c.value), c.text) << c.value;
  Formats::SetGroupSeparator(" ");
  EXPECT_EQ(Formats::NumberFull(1234567), "1 234 567");
  Formats::SetGroupSeparator(deviceSeparator);
}

TEST(FormatsTest, GroupSeparatorFollowsTheLocale) {
  EXPECT_EQ(Formats::GroupSeparatorForLocale("en-US"), ",");
  // A no-break space, so a grouped number can't be split across lines.
  EXPECT_EQ(Formats::GroupSeparatorForLocale("ru-RU"), "\u00a0");
  EXPECT_EQ(Formats::GroupSeparatorForLocale("de"), ".");
  EXPECT_EQ(Formats::GroupSeparatorForLocale(""), ",");
}

TEST(FormatsTest, TwoNumbers) {
  // Both numbers appear only while the first is short of the second. Once there is enough, the
  // required amount stands alone, so 2500 against 1000 shows 1K.
  EXPECT_EQ(Formats::TwoNumbers(5, 10), "<color=#fcc>5</color>/10");
  EXPECT_EQ(Formats::TwoNumbers(10, 10), "10");
  EXPECT_EQ(Formats::TwoNumbers(2500, 1000), "1K");
}

TEST(FormatsTest, Multiplier) {
  // The text is the distance from 1 in percent, rounded. 1.15 is stored slightly below its decimal
  // value, so cutting would show +14%.
  const NumberCase cases[] = {
      {1.25, "+25%"}, {0.8, "-20%"}, {1, "+0%"}, {0.95, "-5%"}, {1.15, "+15%"}, {2, "+100%"}, {0.5, "-50%"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formats::Multiplier(c.value), c.text) << c.value;
}

TEST(FormatsTest, Times) {
  EXPECT_EQ(Formats::FormatTime(3661), "01:01:01");
  // 90000 seconds are one day of 86400 plus 3600, which leaves one hour.
  EXPECT_EQ(Formats::FormatTime(90000), "01:00:00");  // whole days dropped
  EXPECT_EQ(Formats::FormatTime(0), "00:00:00");
  EXPECT_EQ(Formats::FormatTime(59.9), "00:00:59");
  EXPECT_EQ(Formats::FormatTimeShort(3661), "01:01");
  EXPECT_EQ(Formats::FormatTimeShort(59), "00:59");
  // A timer that ran past its end shows zero rather than a garbled text.
  EXPECT_EQ(Formats::FormatTime(-5), "00:00:00");
  EXPECT_EQ(Formats::FormatTimeShort(std::numeric_limits<double>::quiet_NaN()), "00:00");
}

TEST(FormatsTest, OneDecimalAndWholePart) {
  EXPECT_EQ(Formats::OneDecimal(2.5), "2.5");
  EXPECT_EQ(Formats::OneDecimal(3), "3.0");
  // Rounds to zero, and the minus sign must go with it.
  EXPECT_EQ(Formats::OneDecimal(-0.01), "0.0");
  EXPECT_EQ(Formats::WholePart(1234.9), "1234");
  // Cut toward zero; rounding down would give -8.
  EXPECT_EQ(Formats::WholePart(-7.5), "-7");
}

using R = ResourceId;
using Table = HashTable<ResourceId, double>;

TEST(FormatsTest, ResourcesWithIcons) {
  const Table price{{R::Gold, 1500}, {R::Gem, 5}};
  EXPECT_EQ(Formats::Resources(price), "<sprite name=Gold>1.5K <sprite name=Gem>5");
  EXPECT_EQ(Formats::Resources(price, true), "1.5K<sprite name=Gold> 5<sprite name=Gem>");
  EXPECT_EQ(Formats::Resources(Table{}), "");
  // The full form drops the fraction and doesn't shorten, so 1500.7 shows as 1500 and not 1.5K.
  EXPECT_EQ(Formats::EntitiesFull(Table{{R::Gold, 1500.7}, {R::SmallChest, 1}}),
            "<sprite name=Gold>1500 <sprite name=SmallChest>1");
  EXPECT_EQ(Formats::ResourcesForLog(price), "[Gold]x1.5K [Gem]x5");
}

TEST(FormatsTest, ResourcesHaveAgainstNeed) {
  const Table have{{R::Gold, 100}};
  const Table need{{R::Gold, 50}, {R::Gem, 3}};
  // Gold is covered, so only the 50 needed is shown. Gem is absent from the first table and counts
  // as 0 of 3.
  EXPECT_EQ(Formats::Resources(have, need),
            "<sprite name=Gold>50 <sprite name=Gem><color=#ffffff77>0</color>/3");
  EXPECT_EQ(Formats::Resources(Table{{R::Gold, 10}}, Table{{R::Gold, 50}}),
            "<sprite name=Gold><color=#ffffff77>10</color>/50");
  // Showing a price must not add keys to the player's balances.
  EXPECT_FALSE(have.ContainsKey(R::Gem));
}

}  // namespace
}  // namespace drumfield

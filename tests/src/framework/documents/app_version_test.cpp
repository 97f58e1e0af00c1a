/*
 * Checks that version texts of two to four numeric components parse, that other texts give no
 * value, and that versions order numerically.
 */
#include "src/framework/documents/app_version.h"

#include <gtest/gtest.h>

namespace drumfield {
namespace {

TEST(AppVersion, ParsesTwoToFourWholeComponents) {
  for (const char* text : {"1.2", "0.0.0", "1.4.2", "10.20.30.40", "007.1"}) {
    EXPECT_TRUE(AppVersion::Parse(text).has_value()) << text;
  }
  for (const char* text : {"", "1", "abc", "1.", ".1", "1..2", "1.2.3.4.5", "-1.2", "+1.2", "1.2a", "1.2 ", " 1.2",
                           "1.-2", "99999999999.1", "1,2"}) {
    EXPECT_FALSE(AppVersion::Parse(text).has_value()) << text;
  }
  auto version = AppVersion::Parse("3.7.1");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->Major(), 3);
  EXPECT_EQ(version->Minor(), 7);
  EXPECT_EQ(version->ToString(), "3.7.1");
}

TEST(AppVersion, ComparesComponentByComponent) {
  struct Case {
    const char* lower;
    const char* higher;
  };
  // Components compare as numbers, so 1.2.9 is below 1.10 because 2 < 10. When the shared
  // components are equal the longer version is higher, which puts 1.2 below 1.2.0.
  for (auto [lower, higher] : {Case{"1.4.2", "1.5"}, Case{"1.2", "1.2.0"}, Case{"1.2.9", "1.10"},
                               Case{"1.2.3", "1.2.3.0"}, Case{"0.9.9.9", "1.0"}, Case{"2.0.0", "2.0.1"}}) {
    auto a = *AppVersion::Parse(lower);
    auto b = *AppVersion::Parse(higher);
    EXPECT_LT(a, b) << lower << " < " << higher;
    EXPECT_GT(b, a);
    EXPECT_NE(a, b);
  }
  // Leading zeros do not count: 04 and 4 are the same component.
  EXPECT_EQ(*AppVersion::Parse("1.04"), *AppVersion::Parse("1.4"));
}

}  // namespace
}  // namespace drumfield

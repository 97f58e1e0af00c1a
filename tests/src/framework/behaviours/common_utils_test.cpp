/*
 * Checks small helpers for timestamps, highlighted text, colours, and shuffled or repeated lists.
 * The tests call them directly, with no scene or game behind them. The state they share is the
 * engine's clock and random generator, which the tests that depend on them set first to get
 * repeatable results.
 */
#include "src/framework/behaviours/common_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/clock.h"

namespace drumfield {
namespace {

using engine::Rgba;

TEST(CommonUtilsTest, TimestampsFollowTheWallClock) {
  // The fraction shows how each function cuts it: one drops it whole, the other keeps
  // milliseconds, .123 of .123456.
  engine::Clock::Set(1700000000.123456);
  EXPECT_EQ(Utils::GetCurrentTimestamp(), 1700000000);
  EXPECT_DOUBLE_EQ(Utils::GetCurrentTimestampFull(), 1700000000.123);
  // The clock is global, so the system time has to be put back for the tests that follow.
  engine::Clock::UseSystem();
}

TEST(CommonUtilsTest, Highlights) {
  EXPECT_EQ(Utils::HighlightText("Gold", "#ff0"), "<color=#ff0>Gold</color>");
  // Each bold pair becomes a colour pair of its own. A match from the first opening tag to the
  // last closing one would colour the "and" too.
  EXPECT_EQ(Utils::HighlightBoldText("Take <b>two</b> and <b>three</b>.", "#0f0"),
            "Take <color=#0f0>two</color> and <color=#0f0>three</color>.");
  EXPECT_EQ(Utils::HighlightBoldText("plain", "#0f0"), "plain");
}

TEST(CommonUtilsTest, ParseColor) {
  struct Case {
    const char* text;
    Rgba color;
  };
  // Without alpha digits a colour is opaque; with them, 80 in hex is 128, so alpha is 128 / 255.
  // Names ignore case. Text that cannot be read, such as five digits, non-hex letters, an empty
  // string or an unknown name, gives opaque black.
  const Case cases[] = {
      {"#ff0000", {1, 0, 0, 1}},         {"#00FF0080", {0, 1, 0, 128 / 255.0f}},
      {"white", {1, 1, 1, 1}},           {"Red", {1, 0, 0, 1}},
      {"#12345", {0, 0, 0, 1}},          {"#gg0000", {0, 0, 0, 1}},
      {"", {0, 0, 0, 1}},                {"no colour", {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const Rgba parsed = Utils::ParseColor(c.text);
    EXPECT_FLOAT_EQ(parsed.r, c.color.r) << c.text;
    EXPECT_FLOAT_EQ(parsed.g, c.color.g) << c.text;
    EXPECT_FLOAT_EQ(parsed.b, c.color.b) << c.text;
    EXPECT_FLOAT_EQ(parsed.a, c.color.a) << c.text;
  }
}

TEST(CommonUtilsTest, LerpColorRunsEvenlyThroughTheList) {
  const std::vector<Rgba> colors{{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}};
  EXPECT_EQ(Utils::LerpColor(colors, 0), colors[0]);
  EXPECT_EQ(Utils::LerpColor(colors, 0.5f), colors[1]);
  EXPECT_EQ(Utils::LerpColor(colors, 1), colors[2]);
  // Three colours make two equal spans: 0.25 * 2 = 0.5, halfway from the first to the second, so
  // red is 0.5 and green still 0.
  const Rgba quarter = Utils::LerpColor(colors, 0.25f);
  EXPECT_FLOAT_EQ(quarter.r, 0.5f);
  EXPECT_FLOAT_EQ(quarter.g, 0);
  // A single colour has no span to blend over and is returned for any position.
  EXPECT_EQ(Utils::LerpColor({{0.2f, 0.3f, 0.4f, 1}}, 0.7f), (Rgba{0.2f, 0.3f, 0.4f, 1}));
  // Out-of-range input must not index past the list.
  EXPECT_EQ(Utils::LerpColor(colors, 3), colors[2]);
  EXPECT_EQ(Utils::LerpColor(colors, -1), colors[0]);
  EXPECT_EQ(Utils::LerpColor({}, 0.5f), Rgba::Black());
}

TEST(CommonUtilsTest, RandomizeIsAPermutationAndUniform) {
  engine::Random::Seed(7);
  const std::vector<int> list{1, 2, 3};
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    auto shuffled = Utils::Randomize(list);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, list);
    ++seen[shuffled];
  }
  // Three elements have 3! = 6 orders, so 6000 shuffles should give about 1000 each. The standard
  // deviation is about 29, which leaves the margin of 150 wide for a fair shuffle.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
  EXPECT_TRUE(Utils::Randomize(std::vector<int>{}).empty());
}

TEST(CommonUtilsTest, RandomValuePicksEveryElement) {
  engine::Random::Seed(3);
  const std::vector<int> list{4, 5, 6};
  std::map<int, int> seen;
  for (int i = 0; i < 300; ++i) ++seen[Utils::RandomValue(list)];
  EXPECT_EQ(seen.size(), 3u);
  // An empty list has no element to return, so the call throws.
  EXPECT_THROW(Utils::RandomValue(std::vector<int>{}), std::out_of_range);
}

TEST(CommonUtilsTest, RepeatNTimesKeepsOrderAndSharesElements) {
  auto shared = std::make_shared<int>(1);
  const std::vector<std::shared_ptr<int>> list{shared, std::make_shared<int>(2)};
  const auto repeated = Utils::RepeatNTimes(list, 3);
  ASSERT_EQ(repeated.size(), 6u);
  // Compares pointers, not the numbers behind them, so copied elements would fail. The index i % 2
  // shows that the whole list repeats in order: 1, 2, 1, 2, 1, 2.
  for (size_t i = 0; i < repeated.size(); ++i) EXPECT_EQ(repeated[i], list[i % 2]);
  EXPECT_TRUE(Utils::RepeatNTimes(list, 0).empty());
}

}  // namespace
}  // namespace drumfield

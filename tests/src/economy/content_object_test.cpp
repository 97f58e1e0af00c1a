/*
 * Checks the small value types for an amount of something and for a range of amounts: their texts,
 * their random draws and their JSON form. The draw tests set the shared random seed first, so that
 * they see the same numbers in each run, and then judge many draws together, by the values seen,
 * the extremes reached or how often two draws differ.
 */
#include "src/economy/content_object.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "src/economy/resource_id.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

TEST(ContentObjectTest, LogTexts) {
  EXPECT_EQ(ContentObject<ResourceId>(ResourceId::Gold, 100).ToString(), "[Gold]x100");
  EXPECT_EQ(ContentObject<ResourceId>(ResourceId::Archer, 2.5).ToString(), "[Archer]x2.5");
  EXPECT_EQ(RangeObject(1, 3.5).ToString(), "(1-3.5)");
  EXPECT_EQ(ContentRangeObject<ResourceId>(ResourceId::Gem, 10, 20).ToString(), "[Gem]x(10-20)");
}

TEST(ContentObjectTest, RangeToString) {
  using Range = ContentRangeObject<ResourceId>;
  // Equal ends collapse to a single number. So does a range that runs downwards, 9 to 3, which
  // shows its first end alone.
  EXPECT_EQ(Range(ResourceId::Gold, 5, 5).RangeToString(), "5");
  EXPECT_EQ(Range(ResourceId::Gold, 1000, 2500).RangeToString(), "1K\u20142.5K");
  EXPECT_EQ(Range(ResourceId::Gold, 9, 3).RangeToString(), "9");
}

TEST(ContentObjectTest, IntegerDrawsStayBelowTheUpperEnd) {
  engine::Random::Seed(11);
  std::set<double> seen;
  // The set must equal {1, 2}: 3 may not appear, and both lower values have to turn up among the
  // 500 draws.
  for (int i = 0; i < 500; ++i) seen.insert(RangeObject(1, 3).GenerateValue(true));
  EXPECT_EQ(seen, (std::set<double>{1, 2}));
  // An empty range still yields a value, its lower end.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RangeObject(2, 2).GenerateValue(true), 2);
}

TEST(ContentObjectTest, FractionalDrawsCoverTheRange) {
  engine::Random::Seed(5);
  // Both start outside the range 2 to 4 on the far side, so the first draw replaces them.
  double lowest = 10, highest = 0;
  for (int i = 0; i < 1000; ++i) {
    const double v = RangeObject(2, 4).GenerateValue(false);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 4);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // Staying in the range is not enough: draws bunched in the middle would pass the checks in the
  // loop but fail here.
  EXPECT_LT(lowest, 2.05);
  EXPECT_GT(highest, 3.95);
}

// A chest rolls its gold and its cards one right after the other; the two
// draws must not move together.
TEST(ContentObjectTest, BackToBackDrawsAreIndependent) {
  engine::Random::Seed(99);
  const ContentRangeObject<ResourceId> gold(ResourceId::Gold, 0, 1000);
  const ContentRangeObject<ResourceId> cards(ResourceId::Archer, 0, 1000);
  int differing = 0;
  for (int i = 0; i < 100; ++i) {
    const auto a = gold.Generate(true);
    const auto b = cards.Generate(true);
    EXPECT_EQ(a.entity, ResourceId::Gold);
    EXPECT_EQ(b.entity, ResourceId::Archer);
    if (a.count != b.count) ++differing;
  }
  // Two independent draws from 1000 values agree about once in a thousand, so nearly all of the
  // 100 pairs should differ. Draws that moved together would leave the counter near 0.
  EXPECT_GT(differing, 95);
}

TEST(ContentObjectTest, SameSeedReplaysTheSameDraws) {
  engine::Random::Seed(42);
  const double first = RangeObject(0, 100).GenerateValue(false);
  // Puts the generator back to the same state; otherwise the second draw would continue the
  // sequence.
  engine::Random::Seed(42);
  EXPECT_EQ(RangeObject(0, 100).GenerateValue(false), first);
}

TEST(ContentObjectTest, JsonShape) {
  // Enumeration values that are not keys are written as numbers.
  const Json item = ToJson(ContentObject<ResourceId>(ResourceId::Archer, 3));
  EXPECT_EQ(item, Json::parse(R"({"entity": 10008, "count": 3.0})"));
  const auto range = FromJsonText<ContentRangeObject<ResourceId>>(R"({"entity": 1, "from": 10, "to": 20})");
  EXPECT_EQ(range, ContentRangeObject<ResourceId>(ResourceId::Gold, 10, 20));
  // Reading takes the numeric form back to the enumeration value, here also inside a list.
  const auto list = FromJsonText<std::vector<ContentObject<ResourceId>>>(R"([{"entity": 5001, "count": 1}])");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].entity, ResourceId::SmallChest);
}

}  // namespace
}  // namespace drumfield

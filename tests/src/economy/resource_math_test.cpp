/*
 * Adds, subtracts, merges, scales and compares resource tables to fix the rules callers depend on.
 * Time is the odd one out: some operations skip it, others keep it. Results are new tables and the
 * inputs stay as they were, except that the comparison adds missing keys to the table of holdings.
 * Tables keep their keys in order of insertion, and some tests rely on that.
 */
#include "src/economy/resource_math.h"

#include <gtest/gtest.h>

namespace drumfield {
namespace {

using R = ResourceId;

TEST(ResourceMathTest, IsEnoughNeverComparesTime) {
  ResourceTable have{{R::Gold, 10}};
  EXPECT_TRUE(Utils::IsEnough(have, {{R::Gold, 10}, {R::Time, 999}}));
  EXPECT_FALSE(have.ContainsKey(R::Time));
}

TEST(ResourceMathTest, IsEnoughAddsMissingKeysOnlyToHave) {
  ResourceTable have{{R::Gold, 10}};
  const ResourceTable need{{R::Gem, 1}};
  EXPECT_FALSE(Utils::IsEnough(have, need));
  ASSERT_TRUE(have.ContainsKey(R::Gem));
  EXPECT_EQ(have[R::Gem], 0);
  EXPECT_EQ(need.Count(), 1u);

  ResourceTable empty;
  EXPECT_TRUE(Utils::IsEnough(empty, {}));
  EXPECT_TRUE(Utils::IsEnough(empty, {{R::Key, 0}}));  // a zero need is met by nothing
}

TEST(ResourceMathTest, IsEnoughStopsAtTheFirstShortfall) {
  ResourceTable have{{R::Gold, 5}};
  // Gold comes first and 5 < 6 ends the comparison, so Gem is not reached and no 0 entry is added
  // for it.
  EXPECT_FALSE(Utils::IsEnough(have, {{R::Gold, 6}, {R::Gem, 1}}));
  EXPECT_FALSE(have.ContainsKey(R::Gem));
}

TEST(ResourceMathTest, MinusDropsTimeAndNegatesKeysOnlyInB) {
  const ResourceTable a{{R::Gold, 5}, {R::Time, 3}};
  const ResourceTable b{{R::Gold, 8}, {R::Gem, 2}, {R::Time, 1}};
  const ResourceTable result = Utils::Minus(a, b);
  // 5 - 8 = -3, and Gem, absent from a, counts as 0 - 2 = -2; the result is not clamped at zero.
  EXPECT_EQ(result, (ResourceTable{{R::Gold, -3}, {R::Gem, -2}}));
  EXPECT_EQ(a, (ResourceTable{{R::Gold, 5}, {R::Time, 3}}));
  EXPECT_EQ(b.Count(), 3u);
}

TEST(ResourceMathTest, SummKeepsTimeAndLeavesArgumentsAlone) {
  const ResourceTable a{{R::Gold, 1}};
  const ResourceTable b{{R::Gold, 2}, {R::Time, 4}};
  EXPECT_EQ(Utils::Summ(a, b), (ResourceTable{{R::Gold, 3}, {R::Time, 4}}));
  EXPECT_EQ(a.Count(), 1u);

  const HashTable<R, int> ints{{R::Gold, 1}};
  EXPECT_EQ(Utils::SummInt(ints, {{R::Gold, 2}, {R::Gem, 3}}), (HashTable<R, int>{{R::Gold, 3}, {R::Gem, 3}}));
  // Unlike Minus, the integer version keeps Time: 0 - 2 = -2.
  EXPECT_EQ(Utils::MinusInt(ints, {{R::Time, 2}}), (HashTable<R, int>{{R::Gold, 1}, {R::Time, -2}}));
}

TEST(ResourceMathTest, MergeLetsTheSecondTableWin) {
  const ResourceTable merged = Utils::Merge({{R::Gold, 1}, {R::Gem, 2}}, {{R::Gem, 5}, {R::Key, 1}});
  EXPECT_EQ(merged, (ResourceTable{{R::Gold, 1}, {R::Gem, 5}, {R::Key, 1}}));
  EXPECT_EQ(merged.Keys(), (std::vector<R>{R::Gold, R::Gem, R::Key}));
}

TEST(ResourceMathTest, MultiplyAndMultiplyRound) {
  EXPECT_EQ(Utils::Multiply(ResourceTable{{R::Gold, 5}}, 0.5), (ResourceTable{{R::Gold, 2.5}}));
  struct Case {
    double value, mult, rounded;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Rounding halves
  // upwards would give 3 for the first.
  const Case cases[] = {{5, 0.5, 2}, {7, 0.5, 4}, {-5, 0.5, -2}, {3, 0.5, 2}, {10, 0.1, 1}, {1, 2.6, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::MultiplyRound(ResourceTable{{R::Gold, c.value}}, c.mult)[R::Gold], c.rounded)
        << c.value << " x " << c.mult;
  }
}

TEST(ResourceMathTest, TableFromListSumsRepeatedEntities) {
  const std::vector<ContentObject<R>> list{{R::Gold, 10}, {R::Gem, 1}, {R::Gold, 5}};
  const ResourceTable table = Utils::TableFromList(list);
  EXPECT_EQ(table, (ResourceTable{{R::Gold, 15}, {R::Gem, 1}}));
  // A repeated entity adds to its first place in the order.
  EXPECT_EQ(table.Keys(), (std::vector<R>{R::Gold, R::Gem}));
  EXPECT_TRUE(Utils::TableFromList(std::vector<ContentObject<R>>{}).empty());
}

TEST(ResourceMathTest, Emptiness) {
  // The cast picks the pointer overload, for which null counts as empty.
  EXPECT_TRUE(Utils::IsEmpty(static_cast<const ResourceTable*>(nullptr)));
  EXPECT_TRUE(Utils::IsEmpty(ResourceTable{}));
  // Empty means nothing above zero, so a debt of -3 does not count as content.
  EXPECT_TRUE(Utils::IsEmpty(ResourceTable{{R::Gold, 0}, {R::Gem, -3}}));
  EXPECT_FALSE(Utils::IsEmpty(ResourceTable{{R::Gold, 0}, {R::Gem, 0.5}}));
  EXPECT_TRUE(Utils::IsEmpty(HashTable<R, int>{{R::Gold, 0}}));
  EXPECT_FALSE(Utils::IsEmpty(HashTable<R, int>{{R::Gold, 1}}));
  EXPECT_TRUE(Utils::IsEmptyResources({{"Gold", 0}}));
  EXPECT_FALSE(Utils::IsEmptyResources({{"Gold", 2}}));
}

TEST(ResourceMathTest, DictStringToDictionaryParsesNames) {
  const auto parsed = Utils::DictStringToDictionary<R>({{"Gold", 3}, {"Archer", 2}});
  EXPECT_EQ(parsed, (HashTable<R, int>{{R::Gold, 3}, {R::Archer, 2}}));
  // One unknown name fails the whole call, even with a valid Gold beside it.
  EXPECT_THROW(Utils::DictStringToDictionary<R>({{"Gold", 3}, {"NoSuchThing", 1}}), std::invalid_argument);
}

// Names are neither trimmed nor matched without regard to case.
TEST(ResourceMathTest, DictStringToDictionaryWantsTheExactName) {
  for (const char* name : {"gold", "GOLD", "archer", "Gold ", " Gold", ""}) {
    EXPECT_THROW(Utils::DictStringToDictionary<R>({{name, 1}}), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace drumfield

/*
 * Checks the formula that turns a level into a number, its rounding rules, and the table that
 * holds one formula per key. A formula adds up an offset, a linear, a power and an exponential
 * term, and terms that are not set contribute 0. The tests go from plain rounding to single
 * formulas and then to tables, whose entries are shared pointers, so merging is checked by object
 * identity and reading by value.
 */
#include "src/economy/formula.h"

#include <gtest/gtest.h>

#include <limits>

#include "src/economy/resource_id.h"
#include "src/economy/resources_formula.h"
#include "src/framework/core/rounding.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double rounded;
  };
  // A tie goes to the even side: 2.5 to 2, but 3.5 to 4. Near 1e15 a double can still hold the
  // half, so that tie is real and goes to the even 1e15. The sign of a zero result is not checked,
  // because -0.0 compares equal to 0.
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},   {1.5, 2},
      {2.4, 2},   {2.6, 3},   {-2.4, -2}, {-2.6, -3}, {0, 0},     {7, 7},
      {-0.5, -0}, {1e15 + 0.5, 1e15},     {0.49999999999999994, 0},  // floor(v + 0.5) would give 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
  }
}

TEST(FormulaTest, ShortcutsAndDefaults) {
  // 10 + 5 * 3 = 25.
  EXPECT_EQ(Formula::Linear(10, 5).Calculate(3), 25);
  for (double x : {-3.0, 0.0, 1.0, 17.5}) EXPECT_EQ(Formula::Const(10).Calculate(x), 10) << x;
  // Both power terms are multiplied by 0 unless set, even at x = 0 (0^0 = 1).
  EXPECT_EQ(Formula{}.Calculate(0), 0);
  EXPECT_EQ(Formula{}.CalculateRound(5), 0);
}

TEST(FormulaTest, PowerTerm) {
  Formula formula;
  formula.offset = 1;
  formula.powerFunctionMultiplier = 2;
  formula.powerFunctionPower = 3;
  // 1 + 2 * 2^3 = 17. At 0 the power term vanishes and the offset of 1 remains.
  EXPECT_EQ(formula.Calculate(2), 17);
  EXPECT_EQ(formula.Calculate(0), 1);
}

// The position in both arrays is the x that is put into the formula. The multiplier is kept in a
// separate array in the test, matched by index.
struct WorkedExample {
  double offset;
  double values[5];
  int64_t rounded[5];
};

// Upgrade prices that grow by half each level.
TEST(FormulaTest, ExponentialWorkedExamples) {
  // The first row is 2 + 50 * 1.5^x, the second 3 + 3 * 1.5^x. Both contain a tie: 114.5 goes down
  // to 114 and 7.5 goes up to 8, as each time the even number wins.
  const WorkedExample examples[] = {
      {2, {52, 77, 114.5, 170.75, 255.125}, {52, 77, 114, 171, 255}},
      {3, {6, 7.5, 9.75, 13.125, 18.1875}, {6, 8, 10, 13, 18}},
  };
  const double multipliers[] = {50, 3};
  for (int e = 0; e < 2; ++e) {
    Formula formula;
    formula.offset = examples[e].offset;
    formula.exponentialFunctionMultiplier = multipliers[e];
    formula.exponentialFunctionBase = 1.5;
    formula.exponentialFunctionPowerMultiplier = 1;
    for (int x = 0; x < 5; ++x) {
      // Compared with a tolerance of a few units in the last place, since the power is computed in
      // floating point. The rounded values must match exactly.
      EXPECT_DOUBLE_EQ(formula.Calculate(x), examples[e].values[x]) << "example " << e << " x " << x;
      EXPECT_EQ(formula.CalculateRound(x), examples[e].rounded[x]) << "example " << e << " x " << x;
    }
  }
}

TEST(FormulaTest, CalculateRoundKeepsSmallValuesAwayFromZero) {
  struct Case {
    double value;
    int64_t rounded;
  };
  // A value that is not 0 must not become 0: 0.5 gives 1 here, while plain RoundHalfToEven gives
  // 0. From 1 upwards the usual rule holds, so 2.5 still gives 2, and negative values mirror this.
  const Case cases[] = {
      {0.3, 1}, {-0.3, -1}, {0.5, 1}, {-0.5, -1}, {1e-12, 1}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-1.5, -2},
      // A zero price must stay free: -1 here would pay the player when spent.
      {0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Formula::Const(c.value).CalculateRound(0), c.rounded) << c.value;
  }
}

TEST(FormulaTest, CalculateRoundOfBrokenValuesIsDefined) {
  // Converting a double that does not fit into int64_t is undefined in C++, so the result is
  // clamped to the limits, and NaN gives 0.
  EXPECT_EQ(Formula::Const(1e300).CalculateRound(0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Formula::Const(-1e300).CalculateRound(0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Formula::Const(std::numeric_limits<double>::quiet_NaN()).CalculateRound(0), 0);
}

using PriceFormula = ResourcesFormula<ResourceId>;

// Puts a copy of the formula on the heap, because the tables hold shared pointers and not
// formulas.
std::shared_ptr<Formula> Shared(Formula formula) { return std::make_shared<Formula>(formula); }

TEST(ResourcesFormulaTest, EvaluatesEveryKey) {
  // At 3, Gold is 10 + 2.5 * 3 = 17.5, a tie that goes to the even 18. Part is -0.3, which rounds
  // away from zero to -1; the positive variant raises that to 0.
  const PriceFormula price{{ResourceId::Gold, Shared(Formula::Linear(10, 2.5))},
                           {ResourceId::Part, Shared(Formula::Const(-0.3))}};
  EXPECT_EQ(price.Calculate(3), (HashTable<ResourceId, double>{{ResourceId::Gold, 17.5}, {ResourceId::Part, -0.3}}));
  EXPECT_EQ(price.CalculateRound(3), (HashTable<ResourceId, double>{{ResourceId::Gold, 18}, {ResourceId::Part, -1}}));
  EXPECT_EQ(price.CalculateRoundPositive(3),
            (HashTable<ResourceId, double>{{ResourceId::Gold, 18}, {ResourceId::Part, 0}}));
  EXPECT_EQ(price.CalculateRoundInt(3), (HashTable<ResourceId, int>{{ResourceId::Gold, 18}, {ResourceId::Part, -1}}));
  EXPECT_TRUE(PriceFormula{}.Calculate(1).empty());
}

TEST(ResourcesFormulaTest, EmptySlotsAndMissingKeysCountAsZero) {
  // A key may hold a null pointer. It must count as 0 and not be dereferenced.
  PriceFormula price{{ResourceId::Gold, nullptr}};
  EXPECT_EQ(price.CalculateRound(2)[ResourceId::Gold], 0);
  ASSERT_NE(price[ResourceId::Gem], nullptr);  // read with insert makes a fresh formula
  EXPECT_EQ(price.Calculate(2)[ResourceId::Gem], 0);
}

TEST(ResourcesFormulaTest, MergeSharesTheFormulaObjects) {
  const auto firstGold = Shared(Formula::Const(1));
  const auto secondGold = Shared(Formula::Const(2));
  const auto gem = Shared(Formula::Const(3));
  const PriceFormula first{{ResourceId::Gold, firstGold}, {ResourceId::Gem, gem}};
  const PriceFormula second{{ResourceId::Gold, secondGold}};
  PriceFormula merged = PriceFormula::Merge(first, second);
  EXPECT_EQ(merged.Count(), 2u);
  // The second table wins where both have the key, and Gem comes over from the first. Comparing
  // pointers shows that the formulas are not copied, so a change made through the merged table
  // would also show in its source.
  EXPECT_EQ(merged[ResourceId::Gold].get(), secondGold.get());
  EXPECT_EQ(merged[ResourceId::Gem].get(), gem.get());
  // The sources keep their own entries.
  EXPECT_EQ(first.Find(ResourceId::Gold)->get(), firstGold.get());
}

TEST(ResourcesFormulaTest, ReadsAndWritesUnderFieldNames) {
  const PriceFormula price = FromJsonText<PriceFormula>(R"({
    "Gold": {"offset": 2, "exponentialFunctionMultiplier": 50, "exponentialFunctionBase": 1.5,
             "exponentialFunctionPowerMultiplier": 1},
    "Part": {"linearMultiplier": 2, "powerFunctionMultiplier": 1, "powerFunctionPower": 2,
             "exponentialFunctionPowerOffset": 0}
  })");
  ASSERT_EQ(price.Count(), 2u);
  // Gold is 2 + 50 * 1.5^3 = 170.75, rounded to 171. Part is 2 * 3 + 3^2 = 15; its exponential
  // multiplier is not given, so that term stays 0.
  EXPECT_EQ(price.CalculateRound(3), (HashTable<ResourceId, double>{{ResourceId::Gold, 171}, {ResourceId::Part, 15}}));

  const Json written = ToJson(price);
  EXPECT_EQ(written["Gold"]["exponentialFunctionBase"], 1.5);
  EXPECT_EQ(written["Part"]["powerFunctionPower"], 2);
  EXPECT_EQ(written["Gold"].size(), 8u);  // every field is written
  PriceFormula back;
  FromJson(written, back);
  // Compares the formulas themselves, because reading creates new objects and the pointers would
  // differ.
  EXPECT_EQ(*back.Find(ResourceId::Gold)->get(), *price.Find(ResourceId::Gold)->get());
}

}  // namespace
}  // namespace drumfield

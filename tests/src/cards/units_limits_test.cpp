#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/cards/units_data.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

// A saved level past the limits would overflow at the next upgrade: it is
// dropped as the profile is read and the card counts as not owned.
TEST(UnitsLimitsTest, LevelsBeyondTheLimitsAreDroppedAsTheProfileIsRead) {
  for (const char* level : {"2147483647", "-2147483648", "1001", "-1"}) {
    SCOPED_TRACE(level);
    std::vector<std::string> warnings;
    UnitsData data = FromJsonText<UnitsData>(
        std::string(R"({"levels": {"Archer": 3, "Peasant": )") + level + "}}", ComposeSerializerSettings(), &warnings);
    EXPECT_EQ(data.GetLevel(ResourceId::Archer), 3);
    EXPECT_EQ(data.levels.Find(ResourceId::Peasant), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], std::string("levels.Peasant: level ") + level + " ignored");
  }
  UnitsData edge = FromJsonText<UnitsData>(R"({"levels": {"Archer": 1000, "Peasant": 0}})");
  EXPECT_EQ(edge.GetLevel(ResourceId::Archer), InputLimits::kMaxUnitLevel);
  EXPECT_NE(edge.levels.Find(ResourceId::Peasant), nullptr);
}

// The deck is mended after the levels, so a deck card whose level was
// dropped leaves the deck on the first read, and what is saved reads back
// to the same text (found by the profile fuzzer: the second read used to
// drop the Archer the first had kept).
TEST(UnitsLimitsTest, ADeckCardWhoseLevelWasDroppedLeavesTheDeckAtOnce) {
  const UnitsData data = FromJsonText<UnitsData>(
      R"({"levels": {"HumanLeader": 1, "Peasant": 1, "Archer": 1400}, "deck": [10017, 10005, 10008]})");
  EXPECT_EQ(data.deck, (std::vector<ResourceId>{ResourceId::HumanLeader, ResourceId::Peasant}));
  const std::string saved = ToJsonText(data);
  EXPECT_EQ(ToJsonText(FromJsonText<UnitsData>(saved)), saved);
}

}  // namespace
}  // namespace drumfield

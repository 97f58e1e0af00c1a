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

}  // namespace
}  // namespace drumfield

/*
 * Checks that statistics count events by type, deployments by entity and flags by name, and that
 * these records survive serialization; a last case covers the start of the lucky wheel. The
 * Statistics functions are static and share one record in the profile, so the fixture resets it
 * before and after each test.
 */
#include "src/economy/statistics.h"

#include <gtest/gtest.h>

#include "src/economy/lucky_wheel.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshProfile(); }
  void TearDown() override { FreshProfile(); }
  // The profile is reset first and the link second, so that Statistics next picks up its data from
  // the fresh profile and not from the old one.
  static void FreshProfile() {
    LocalProfile{}.Reset();
    Statistics::ResetDataLink();
  }
};

TEST_F(StatisticsTest, ReadingACounterAddsItWithZero) {
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), 0);
  // Reading has a side effect: Get stores a zero entry for a counter that is not there yet.
  EXPECT_TRUE(Statistics::Data().counters.ContainsKey(StatisticsType::Win));
  Statistics::Register(StatisticsType::Win, 1);
  Statistics::Register(StatisticsType::Win, 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), 2);
}

TEST_F(StatisticsTest, SpellDeploymentsCountAsSpells) {
  // One call raises three counts: the Spawn total, SpawnSpell or SpawnUnit by the kind of entity,
  // and the entity's own count. Two MeteorFall and one Archer end at 3 in total, 2 spells and 1
  // unit.
  Statistics::RegisterSpawn(ResourceId::MeteorFall);
  Statistics::RegisterSpawn(ResourceId::MeteorFall);
  EXPECT_EQ(Statistics::Get(StatisticsType::Spawn), 2);
  EXPECT_EQ(Statistics::Get(StatisticsType::SpawnSpell), 2);
  EXPECT_EQ(Statistics::Get(StatisticsType::SpawnUnit), 0);
  EXPECT_EQ(Statistics::GetSpawns(ResourceId::MeteorFall), 2);

  Statistics::RegisterSpawn(ResourceId::Archer);
  EXPECT_EQ(Statistics::Get(StatisticsType::Spawn), 3);
  EXPECT_EQ(Statistics::Get(StatisticsType::SpawnUnit), 1);
  EXPECT_EQ(Statistics::GetSpawns(ResourceId::Archer), 1);
  EXPECT_EQ(Statistics::GetSpawns(ResourceId::Peasant), 0);
}

TEST_F(StatisticsTest, FlagsStaySetOnce) {
  EXPECT_FALSE(Statistics::GetFlag("infoShown"));
  Statistics::RegisterFlag("infoShown");
  Statistics::RegisterFlag("infoShown");
  EXPECT_TRUE(Statistics::GetFlag("infoShown"));
  EXPECT_EQ(Statistics::Data().flags.CountWithout(false), 1u);
}

TEST_F(StatisticsTest, RecordKeepsCountersThroughTheProfile) {
  Statistics::Register(StatisticsType::OpenChest, 1);
  Statistics::RegisterSpawn(ResourceId::Rage);
  Statistics::RegisterFlag("hint");
  Json json = ToJson(Statistics::Data());
  // Enum keys are written by name, so renaming a StatisticsType or ResourceId value changes the
  // saved form.
  EXPECT_EQ(json["counters"]["OpenChest"], 1);
  EXPECT_EQ(json["spawns"]["Rage"], 1);
  EXPECT_EQ(json["flags"]["hint"], true);
  StatisticsData read = Utils::Clone(Statistics::Data());
  EXPECT_EQ(read.counters, Statistics::Data().counters);
  EXPECT_EQ(read.spawns, Statistics::Data().spawns);
  EXPECT_TRUE(read.flags["hint"]);
}

TEST(LuckyWheelTest, StartsAtOnceWithEmptyRecords) {
  LuckyWheel wheel;
  EXPECT_TRUE(wheel.Initialize().IsResolved());
  // An empty record is written as an empty object, not as null.
  EXPECT_EQ(ToJson(LuckyWheelData{}), Json::object());
}

}  // namespace
}  // namespace drumfield

/*
 * Casts spells and unit cards into a fake location and checks who is hit, what is heard and shown,
 * and when. Cast goes through the act stored in the library entry, while meteor tests that need
 * known landing cells call CastMeteorFall with explicit offsets. Meteor damage is delayed, so
 * those tests must advance location.world before they look at it; the results of the other cards
 * are read straight after the cast. A cast with no suitable target returns false and leaves no
 * sound.
 */
#include <gtest/gtest.h>

#include "src/battle/objects_config_library.h"
#include "src/battle/spell_actions.h"
#include "src/battle/battle_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using testing::FakeLocation;
using testing::FakeUnit;

class SpellActionsTest : public ::testing::Test {
 protected:
  // Running the entry's own act also tests that the library is wired to the right action. The
  // result of Find is dereferenced unchecked, so the id must be in the library.
  bool Cast(ResourceId spell, int level, Int2 pos) {
    return ObjectsConfigLibrary::Find(spell)->act(location, spell, level, pos);
  }

  FakeLocation location;
};

TEST_F(SpellActionsTest, MeteorFallWorkedExampleDeliversRunningTotals) {
  FakeUnit& enemy = location.Add(kEnemyTeam, {0, 10});
  // The offsets are relative to the drop cell, so the meteors land on (0, 10), (1, 10) and (0,
  // 11), all within one cell of the enemy.
  ASSERT_TRUE(SpellActions::CastMeteorFall(location, ResourceId::MeteorFall, 1, {0, 10},
                                                   {{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_TRUE(enemy.damageTaken.empty()) << "meteors land only after they fall";

  location.world.Advance(2);
  // Each hit carries 6 more than the one before: 6, 12 and 18 add up to 36, which leaves 64 of 100
  // health.
  EXPECT_EQ(enemy.damageTaken, (std::vector<double>{6, 12, 18}));
  EXPECT_DOUBLE_EQ(enemy.Health(), 100 - 36);
  EXPECT_EQ(location.world.Pending(), 0u);

  int meteors = 0, impacts = 0;
  // The world keeps finished effects in its list, so meteors that have already shrunk away can
  // still be counted. The falling body and the impact are separate effects, told apart by name.
  for (const auto& effect : location.world.effects) {
    if (effect->name == "meteor") {
      ++meteors;
      EXPECT_FLOAT_EQ(effect->GetPosition().y, 0) << "a meteor ends on the ground";
      EXPECT_FLOAT_EQ(effect->GetScale().x, 0) << "and shrinks away";
    }
    if (effect->name == "meteorFall") ++impacts;
  }
  EXPECT_EQ(meteors, 3);
  EXPECT_EQ(impacts, 3);
  EXPECT_EQ(std::count(location.world.sounds.begin(), location.world.sounds.end(), "explosion1"), 3);
}

TEST_F(SpellActionsTest, MeteorsLandOneFifthOfASecondApart) {
  FakeUnit& enemy = location.Add(kEnemyTeam, {0, 10});
  SpellActions::CastMeteorFall(location, ResourceId::MeteorFall, 1, {0, 10}, {{0, 0}, {1, 0}, {0, 1}});
  // Advance adds up, so the two checks fall at 0.35 and 0.55 seconds. With landings 0.2 apart, one
  // hit and then two fit only if the first meteor lands after 0.15 and no later than 0.35.
  location.world.Advance(0.35f);
  EXPECT_EQ(enemy.damageTaken.size(), 1u);
  location.world.Advance(0.2f);
  EXPECT_EQ(enemy.damageTaken.size(), 2u);
}

TEST_F(SpellActionsTest, MeteorSkipsUnitsThatDiedBeforeItLanded) {
  // Starts with 10 health: the first hit leaves 4 and the second kills. Without the check for dead
  // units a third entry of 18 would follow.
  FakeUnit& enemy = location.Add(kEnemyTeam, {0, 10}, 10);
  SpellActions::CastMeteorFall(location, ResourceId::MeteorFall, 1, {0, 10}, {{0, 0}, {1, 0}, {0, 1}});
  location.world.Advance(2);
  // 6, then 12 kills it; the third meteor finds it dead.
  EXPECT_EQ(enemy.damageTaken, (std::vector<double>{6, 12}));
}

TEST_F(SpellActionsTest, MeteorFallSplashesNeighboursButNotFriends) {
  FakeUnit& centre = location.Add(kEnemyTeam, {0, 10});
  FakeUnit& side = location.Add(kEnemyTeam, {1, 10});
  FakeUnit& friendUnit = location.Add(kPlayerTeam, {-1, 10});
  // One offset means one meteor, landing on (1, 10), so each enemy's list holds a single amount.
  SpellActions::CastMeteorFall(location, ResourceId::MeteorFall, 1, {0, 10}, {{1, 0}});
  location.world.Advance(1);
  // Landing at (1, 10): both enemies are splashed for 6, the one under it also takes the direct 6.
  EXPECT_EQ(centre.damageTaken, (std::vector<double>{6}));
  EXPECT_EQ(side.damageTaken, (std::vector<double>{12}));
  EXPECT_TRUE(friendUnit.received.empty());
}

TEST_F(SpellActionsTest, MeteorFallOverFriendsOnlyDoesNothing) {
  location.Add(kPlayerTeam, {0, 10});
  location.Add(kPlayerTeam, {1, 11});
  EXPECT_FALSE(Cast(ResourceId::MeteorFall, 1, {0, 10}));
  // Time is advanced so that a meteor scheduled by mistake would show up. The search for targets
  // has to come before anything is played or queued.
  location.world.Advance(1);
  EXPECT_TRUE(location.world.sounds.empty());
  EXPECT_TRUE(location.world.effects.empty());
  EXPECT_EQ(location.world.Pending(), 0u);
}

TEST_F(SpellActionsTest, RandomMeteorFallUsesThreeDistinctFunnels) {
  location.Add(kEnemyTeam, {0, 10});
  ASSERT_TRUE(Cast(ResourceId::MeteorFall, 1, {0, 10}));
  location.world.Advance(2);
  // A set drops repeated positions, so a size of 3 proves three different landing cells. Rows of
  // the board lie along world z, hence z is compared with 10.
  std::set<std::pair<float, float>> landings;
  for (const auto& effect : location.world.effects) {
    if (effect->name == "meteorFall") landings.insert({effect->GetPosition().x, effect->GetPosition().z});
  }
  EXPECT_EQ(landings.size(), 3u);
  for (const auto& [x, z] : landings) {
    EXPECT_LE(std::abs(x), 1);
    EXPECT_LE(std::abs(z - 10), 1);
  }
}

TEST_F(SpellActionsTest, IcePeaksLevelTwoHitsForEightAndFreezes) {
  FakeUnit& a = location.Add(kEnemyTeam, {0, 10});
  FakeUnit& b = location.Add(kEnemyTeam, {-1, 9});
  // Two columns from the drop, just beyond the 3x3 area, whereas the unit at (-1, 9) is hit on its
  // corner.
  FakeUnit& outside = location.Add(kEnemyTeam, {2, 10});
  FakeUnit& friendUnit = location.Add(kPlayerTeam, {1, 10});
  ASSERT_TRUE(Cast(ResourceId::IcePeaks, 2, {0, 10}));
  for (FakeUnit* unit : {&a, &b}) {
    ASSERT_EQ(unit->received.size(), 1u);
    EXPECT_EQ(unit->received[0].stats[StatId::Damage], 8) << "7.5, rounded half to even";
    // The buff takes the level of the spell, and level 2 gives a freeze of 4 seconds.
    EXPECT_EQ(unit->received[0].buffLevels[BuffId::Freeze], 2);
    // A spell has no unit behind it, so code that handles the hit must accept a null actor.
    EXPECT_EQ(unit->received[0].actor, nullptr);
    ASSERT_TRUE(unit->Holds(BuffId::Freeze));
    EXPECT_DOUBLE_EQ(unit->Buff(BuffId::Freeze)->stats[StatId::Duration], 4);
  }
  EXPECT_TRUE(outside.received.empty());
  EXPECT_TRUE(friendUnit.received.empty());
  EXPECT_EQ(location.world.sounds, std::vector<std::string>{"icepeaks"});
  EXPECT_EQ(location.world.EffectNames(), std::vector<std::string>{"icepeaks"});
}

TEST_F(SpellActionsTest, IcePeaksOnAFrozenUnitBreaksTheOldFreezeThenGrantsTheNew) {
  FakeUnit& enemy = location.Add(kEnemyTeam, {0, 10});
  enemy.TakeBuff(BuffId::Freeze, 1);
  // Ages the old freeze by one second, so that a buff merely kept would show a time of 1 where the
  // new one must show 0.
  enemy.UpdateTime(1);
  ASSERT_TRUE(Cast(ResourceId::IcePeaks, 3, {0, 10}));
  // The old freeze has to go before the new one is granted; in the reverse order the removal would
  // leave the unit unfrozen.
  EXPECT_EQ(enemy.removed, std::vector<BuffId>{BuffId::Freeze});
  ASSERT_TRUE(enemy.Holds(BuffId::Freeze));
  EXPECT_FLOAT_EQ(enemy.Buff(BuffId::Freeze)->GetTime(), 0);
  EXPECT_DOUBLE_EQ(enemy.Buff(BuffId::Freeze)->stats[StatId::Duration], 4.5);
}

TEST_F(SpellActionsTest, LionShieldShieldsFriendsInReach) {
  FakeUnit& guard = location.Add(kPlayerTeam, {0, 0});
  // Stands within reach, so it is left out because of its team and not its distance.
  FakeUnit& enemy = location.Add(kEnemyTeam, {1, 0});
  ASSERT_TRUE(Cast(ResourceId::LionShield, 2, {0, 0}));
  ASSERT_TRUE(guard.Holds(BuffId::Shield));
  EXPECT_DOUBLE_EQ(guard.Buff(BuffId::Shield)->stats[StatId::Reflection], 31);
  EXPECT_DOUBLE_EQ(guard.Buff(BuffId::Shield)->stats[StatId::Duration], 12);
  EXPECT_TRUE(enemy.received.empty());
  EXPECT_EQ(location.world.sounds, std::vector<std::string>{"lionshield"});
  EXPECT_TRUE(location.world.effects.empty());
}

TEST_F(SpellActionsTest, RageEnragesFriends) {
  FakeUnit& fighter = location.Add(kPlayerTeam, {-1, -1});
  ASSERT_TRUE(Cast(ResourceId::Rage, 1, {0, 0}));
  ASSERT_TRUE(fighter.Holds(BuffId::Rage));
  EXPECT_DOUBLE_EQ(fighter.BuffStat(StatId::Damage), 7);
  EXPECT_EQ(location.world.sounds, std::vector<std::string>{"rage"});
  EXPECT_EQ(location.world.EffectNames(), std::vector<std::string>{"rage"});
}

TEST_F(SpellActionsTest, FriendSpellsWithNobodyInReachAreNotCast) {
  // The enemy is in reach but on the wrong team, and the friend is on the right team but 3 columns
  // away, so both friend spells find nobody. The drop at (5, 5) is too far from the enemy for
  // IcePeaks.
  location.Add(kEnemyTeam, {0, 0});
  location.Add(kPlayerTeam, {3, 0});
  EXPECT_FALSE(Cast(ResourceId::LionShield, 1, {0, 0}));
  EXPECT_FALSE(Cast(ResourceId::Rage, 1, {0, 0}));
  EXPECT_FALSE(Cast(ResourceId::IcePeaks, 1, {5, 5}));
  EXPECT_TRUE(location.world.sounds.empty());
}

TEST_F(SpellActionsTest, UnitCardGoesToTheFreeCellFoundNearTheDrop) {
  location.Add(kPlayerTeam, {0, 2});
  // The fake returns this cell as the answer to a free-cell search and records where the search
  // began. That separates the cell asked about, (0, 2), from the cell used, (1, 2), where both the
  // unit and its effect must appear.
  location.freeCell = Int2{1, 2};
  ASSERT_TRUE(Cast(ResourceId::Archer, 3, {0, 2}));
  ASSERT_EQ(location.spawned.size(), 1u);
  EXPECT_EQ(location.freeSearches, (std::vector<Int2>{{0, 2}}));
  EXPECT_EQ(location.spawned[0].pos, (Int2{1, 2}));
  EXPECT_EQ(location.spawned[0].oid, ResourceId::Archer);
  EXPECT_EQ(location.spawned[0].level, 3);
  EXPECT_EQ(location.spawned[0].teamID, kPlayerTeam);
  EXPECT_EQ(location.spawned[0].direction, (Int2{0, 1}));
  ASSERT_EQ(location.world.effects.size(), 1u);
  EXPECT_EQ(location.world.effects[0]->name, "spawn2");
  EXPECT_FLOAT_EQ(location.world.effects[0]->GetPosition().x, 1);
  EXPECT_FLOAT_EQ(location.world.effects[0]->GetPosition().z, 2);
  EXPECT_EQ(location.world.sounds, std::vector<std::string>{"spawn2"});
}

}  // namespace
}  // namespace drumfield

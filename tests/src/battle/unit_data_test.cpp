/*
 * Drives UnitData on a headless battle through stats and buffs, hits and healing, death, attack
 * cycles, walking and freezing. UpdateThink picks a target and a state, and UpdateTime then works
 * that state off in seconds, so the tests think once and step time by hand. Damage and healing
 * arrive as a WorldEvent passed to RecieveEvent. Effects are read back from the unit's
 * RecordingView, from the host's sounds and bullets, and from the location's occupancy and kill
 * count.
 */
#include "src/battle/unit_data.h"

#include <gtest/gtest.h>

#include "src/battle/simulation_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

using UnitDataTest = SimulationTest;

TEST_F(UnitDataTest, StatsByLevelAndBuffs) {
  UnitData& peasant = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  EXPECT_EQ(peasant.GetStat(StatId::Health), 60);
  EXPECT_EQ(peasant.GetStat(StatId::Damage), 6);
  EXPECT_EQ(peasant.GetStat(StatId::Range), 1);
  EXPECT_GE(peasant.walkSpeed, UnitData::kMinWalkSpeed);
  EXPECT_LE(peasant.walkSpeed, UnitData::kMaxWalkSpeed);
  peasant.TakeBuff(BuffId::Rage, 1);
  // Rage raises what GetStat returns from 6 to 13, and removing it must bring back exactly 6, so
  // the buff may not leave a trace in the base value.
  EXPECT_EQ(peasant.GetStat(StatId::Damage), 13);
  EXPECT_EQ(peasant.GetMaxStat(StatId::Health), 60);
  peasant.RemoveBuff(BuffId::Rage);
  EXPECT_EQ(peasant.GetStat(StatId::Damage), 6);
  peasant.RemoveBuff(BuffId::Rage);  // not held: nothing changes
  EXPECT_EQ(peasant.GetStat(StatId::Damage), 6);
}

// The loss is the hit less its reflected percentage, floored at zero: with 28, a hit of 10 costs
// 10 - 2.8 = 7.2, while 130 would give -3 without the floor.
TEST_F(UnitDataTest, ReflectionTakesItsShareOfAHitAndNeverMore) {
  struct Case {
    double reflection;
    double lost;
  };
  // Beyond 100 (a high-level shield) the whole hit is reflected: no healing.
  const Case cases[] = {{0, 10}, {28, 7.2}, {100, 0}, {130, 0}};
  for (const Case& c : cases) {
    UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
    unit.patched[StatId::Reflection] = c.reflection;
    WorldEvent ev = Hit(unit, 10);
    unit.RecieveEvent(ev);
    EXPECT_NEAR(unit.GetMaxStat(StatId::Health) - unit.GetStat(StatId::Health), c.lost, 1e-9) << c.reflection;
    ASSERT_EQ(ViewOf(unit).healthChanges.size(), 1u);
    EXPECT_NEAR(ViewOf(unit).healthChanges[0], -c.lost, 1e-9);
    // The next case places its unit on the same cell, so this one has to go first.
    location.Kill(unit);
  }
}

TEST_F(UnitDataTest, AHitFlashesDigsAndSounds) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  WorldEvent ev = Hit(unit, 5);
  unit.RecieveEvent(ev);
  EXPECT_EQ(ViewOf(unit).flashes, 1);
  EXPECT_EQ(ViewOf(unit).triggers, (std::vector<std::string>{"digged"}));
  ASSERT_FALSE(host.sounds.empty());
  const std::string& sound = host.sounds.back();
  // rfind with position 0 tests for a prefix. It is an ASSERT because the number is cut off behind
  // that prefix, and std::stoi throws when no digits follow.
  ASSERT_EQ(sound.rfind(UnitData::kDamageSoundPrefix, 0), 0u) << sound;
  const int variant = std::stoi(sound.substr(UnitData::kDamageSoundPrefix.size()));
  EXPECT_GE(variant, 1);
  EXPECT_LE(variant, 8);
}

TEST_F(UnitDataTest, HealingIsNotCappedAndBuffsComeWithEvents) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  WorldEvent ev;
  ev.target = &unit;
  ev.stats.Set(StatId::Health, 15);
  ev.buffLevels.Set(BuffId::Shield, 1);
  ev.buffLevels.Set(BuffId::Rage, 0);
  unit.RecieveEvent(ev);
  EXPECT_EQ(unit.GetStat(StatId::Health), 75);
  EXPECT_EQ(ViewOf(unit).healthChanges, (std::vector<double>{15}));
  EXPECT_TRUE(unit.Holds(BuffId::Shield));
  EXPECT_FALSE(unit.Holds(BuffId::Rage)) << "level 0 grants nothing";
}

TEST_F(UnitDataTest, AFatalHitRemovesAnEnemyOnce) {
  UnitData& enemy = Place(ResourceId::Goblin, {0, 5}, kEnemyTeam);
  // Taken before the hit, since the unit's avatar is null once it has died and the counts are read
  // after that.
  RecordingView& view = ViewOf(enemy);
  WorldEvent ev = Hit(enemy, 1000);
  enemy.RecieveEvent(ev);
  EXPECT_FALSE(enemy.IsAlive());
  EXPECT_EQ(view.deaths, 1);
  EXPECT_EQ(enemy.avatar, nullptr) << "the view went back to its pool";
  EXPECT_EQ(location.enemiesKilled, 1);
  WorldEvent again = Hit(enemy, 10);
  enemy.RecieveEvent(again);
  EXPECT_EQ(view.deaths, 1);
  EXPECT_EQ(location.enemiesKilled, 1);
}

TEST_F(UnitDataTest, ADeadPlayerLeaderStaysAndKeepsReceivingAndThinking) {
  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  Place(ResourceId::Goblin, {0, -4}, kEnemyTeam);
  // A total of 300 damage takes the leader below zero, yet all three hits are reported as health
  // changes and none as a death.
  for (int i = 0; i < 3; ++i) {
    WorldEvent ev = Hit(leader, 100);
    leader.RecieveEvent(ev);
  }
  EXPECT_LT(leader.GetStat(StatId::Health), 0);
  EXPECT_EQ(ViewOf(leader).deaths, 0);
  EXPECT_EQ(ViewOf(leader).healthChanges.size(), 3u);
  EXPECT_EQ(location.GetLeader(), &leader);
  location.UpdateThinkables();
  EXPECT_EQ(leader.state, UnitState::Attack) << "it still decides, and strikes what is in range";
}

TEST_F(UnitDataTest, AMeleeCycleStrikesOnceWhenSixtyPercentHavePassed) {
  UnitData& attacker = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {0, 1}, kEnemyTeam);
  attacker.UpdateThink();
  ASSERT_EQ(attacker.state, UnitState::Attack);
  EXPECT_EQ(attacker.direction, (Int2{0, 1}));
  const double full = enemy.GetStat(StatId::Health);
  float elapsed = 0;
  const float step = 0.01f;
  // The time limit ends the loop when no blow lands, so a broken cycle fails the checks below
  // instead of hanging.
  while (enemy.GetStat(StatId::Health) == full && elapsed < 1) {
    attacker.UpdateTime(step);
    elapsed += step;
  }
  EXPECT_EQ(enemy.GetStat(StatId::Health), full - attacker.GetStat(StatId::Damage));
  // walkSpeed is also the pace of the attack, in cycles per second: at a speed of 1 the blow would
  // fall at 0.6 s, at 1.2 already at 0.5 s. Two steps of slack cover the step size and float
  // rounding.
  EXPECT_NEAR(elapsed, 0.6f / attacker.walkSpeed, 2 * step);
  // No second blow before the next cycle.
  for (int i = 0; i < 5; ++i) attacker.UpdateTime(step);
  EXPECT_EQ(enemy.GetStat(StatId::Health), full - attacker.GetStat(StatId::Damage));
  EXPECT_EQ(ViewOf(attacker).state, UnitState::Attack);
}

TEST_F(UnitDataTest, ATargetThatStepsAwayEndsTheAttack) {
  UnitData& attacker = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {0, 1}, kEnemyTeam);
  attacker.UpdateThink();
  ASSERT_EQ(attacker.state, UnitState::Attack);
  // MoveReferences is given the old cell, so it runs before position changes. Both updates are
  // needed to keep the occupancy and the unit in agreement.
  location.MoveReferences(enemy, enemy.position, {0, 2});
  enemy.position = {0, 2};
  attacker.UpdateTime(0.01f);
  EXPECT_EQ(attacker.state, UnitState::Idle);
  EXPECT_EQ(attacker.workLeft, 0);
  EXPECT_FALSE(attacker.targetData.active);
  EXPECT_EQ(enemy.GetStat(StatId::Health), enemy.GetMaxStat(StatId::Health));
}

TEST_F(UnitDataTest, RangedAttacksFlyAsProjectiles) {
  UnitData& archer = Place(ResourceId::Archer, {0, 0}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {0, 3}, kEnemyTeam);
  archer.UpdateThink();
  ASSERT_EQ(archer.state, UnitState::Attack);
  for (int i = 0; i < 40; ++i) archer.UpdateTime(0.01f);
  EXPECT_EQ(host.BulletsSent(), 1);
  EXPECT_EQ(enemy.GetStat(StatId::Health), enemy.GetMaxStat(StatId::Health)) << "still in flight";
  // The damage belongs to the arrival of the projectile, not to the shot, so health changes only
  // after the flight time has been run.
  host.Advance(HeadlessBattleHost::kBulletFlightSeconds);
  EXPECT_EQ(enemy.GetStat(StatId::Health), enemy.GetMaxStat(StatId::Health) - archer.GetStat(StatId::Damage));
}

TEST_F(UnitDataTest, WalkingTakesStepsAndSlidesFromTheCellItLeft) {
  // Neighbours in their plain order: the path runs straight up.
  location.pathFinder.shuffleDirs = false;
  UnitData& walker = Place(ResourceId::Goblin, {0, 0}, kPlayerTeam);
  Place(ResourceId::Peasant, {0, 6}, kEnemyTeam);
  walker.UpdateThink();
  ASSERT_EQ(walker.state, UnitState::Move);
  EXPECT_EQ(walker.position, (Int2{0, 1})) << "the new cell is taken at once";
  EXPECT_TRUE(location.IsOccupied({0, 1}));
  EXPECT_FALSE(location.IsOccupied({0, 0}));
  // Offset runs from the new cell back to where the unit still appears. It starts one full cell
  // behind and shrinks by walkSpeed per second, so at a speed of 1 it would be -0.75 after 0.25 s.
  EXPECT_EQ(walker.Offset(), (engine::Vec2{0, -1}));
  walker.UpdateTime(0.25f);
  EXPECT_NEAR(walker.Offset().y, -(1 - 0.25f * walker.walkSpeed), 1e-5);
  // The first step played the warcry; an attack later does not play it again.
  const size_t warcries = std::count_if(host.sounds.begin(), host.sounds.end(),
                                        [](const std::string& s) { return s.rfind("goblin/warcry", 0) == 0; });
  EXPECT_EQ(warcries, 1u);
  for (int i = 0; i < 400 && walker.state != UnitState::Attack; ++i) {
    walker.UpdateTime(0.02f);
    if (walker.state == UnitState::Idle) {
      // A unit that has dropped back to Idle needs a new path search to walk on, so the budget is
      // refilled before it thinks again.
      location.pathFinder.SetQuote(1);
      walker.UpdateThink();
    }
  }
  EXPECT_EQ(walker.state, UnitState::Attack);
  EXPECT_EQ(std::count_if(host.sounds.begin(), host.sounds.end(),
                          [](const std::string& s) { return s.rfind("goblin/warcry", 0) == 0; }),
            1);
}

TEST_F(UnitDataTest, ABlockedFirstStepReturnsTheUnitToIdle) {
  UnitData& walker = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Place(ResourceId::Goblin, {0, 5}, kEnemyTeam);
  location.pathFinder.SetQuote(0);
  walker.UpdateThink();
  EXPECT_EQ(walker.state, UnitState::Idle) << "search refused by the budget";
  EXPECT_EQ(walker.position, (Int2{0, 0}));
  EXPECT_FALSE(walker.targetData.active);
}

TEST_F(UnitDataTest, AFrozenUnitKeepsItsStateWhileItsBuffsRunOut) {
  UnitData& attacker = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {0, 1}, kEnemyTeam);
  attacker.UpdateThink();
  attacker.TakeBuff(BuffId::Freeze, 1);
  attacker.TakeBuff(BuffId::Rage, 1);
  const float workLeft = attacker.workLeft;
  const int writes = ViewOf(attacker).stateWrites;
  const double rageSeconds = attacker.buffs.Find(BuffId::Rage)->get()->stats[StatId::Duration];
  const double freezeSeconds = attacker.buffs.Find(BuffId::Freeze)->get()->stats[StatId::Duration];
  // The freeze has to outlast the half second below, or part of that update would count as normal
  // attack time.
  ASSERT_GT(freezeSeconds, 0.5);
  attacker.UpdateTime(0.5f);
  EXPECT_EQ(attacker.workLeft, workLeft);
  EXPECT_EQ(attacker.state, UnitState::Attack);
  EXPECT_EQ(ViewOf(attacker).stateWrites, writes);
  EXPECT_EQ(enemy.GetStat(StatId::Health), enemy.GetMaxStat(StatId::Health));
  // Together with the half second already run this exceeds both durations, which shows that buffs
  // also expire while the unit is frozen.
  attacker.UpdateTime(static_cast<float>(std::max(rageSeconds, freezeSeconds)));
  EXPECT_FALSE(attacker.Holds(BuffId::Rage));
  EXPECT_FALSE(attacker.Holds(BuffId::Freeze));
}

TEST_F(UnitDataTest, ALeaderKeepsUpWithTheFront) {
  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  Place(ResourceId::Peasant, {0, 10}, kPlayerTeam);
  location.RecalculateBattleFront();
  ASSERT_EQ(location.battleFront, 10);
  leader.UpdateThink();
  EXPECT_EQ(leader.state, UnitState::Move);
  // The goal is a cell five rows behind the front, 10 - 5 = 5, and not a unit, hence the null
  // target.
  EXPECT_EQ(leader.targetData.position, (Int2{0, 5}));
  EXPECT_EQ(leader.targetData.target, nullptr);
}

}  // namespace
}  // namespace drumfield::testing

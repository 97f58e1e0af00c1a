/*
 * Checks the fixed table of buff definitions and the life of a buff on a unit. Definitions are
 * looked up through BuffsLibrary, and an instance with stats for its level comes from
 * BuffData::Create or from the unit's TakeBuff. UpdateTime then ages the held buffs, RecieveEvent
 * passes them damage events, and Holds tells whether a buff has survived.
 */
#include "src/battle/buffs_library.h"

#include <gtest/gtest.h>

#include "src/battle/battle_fixture.h"

namespace drumfield {
namespace {

using testing::FakeUnit;

TEST(BuffsLibraryTest, ThreeBuffsWithTheirLooks) {
  const BuffTable& buffs = BuffsLibrary::Buffs();
  // Compared as a vector, so the order of the keys counts as well as their set.
  EXPECT_EQ(buffs.Keys(), (std::vector<BuffId>{BuffId::Shield, BuffId::Freeze, BuffId::Rage}));
  EXPECT_EQ(BuffsLibrary::Find(BuffId::Shield)->effect, std::optional<std::string>("shield"));
  EXPECT_FALSE(BuffsLibrary::Find(BuffId::Freeze)->effect.has_value());
  EXPECT_EQ(BuffsLibrary::Find(BuffId::Shield)->unitColor, (engine::Rgba{0, 0, 0, 0}));
  EXPECT_EQ(BuffsLibrary::Find(BuffId::Freeze)->unitColor, (engine::Rgba{0.3f, 0.3f, 0.8f, 1}));
  EXPECT_EQ(BuffsLibrary::Find(BuffId::Rage)->unitColor, (engine::Rgba{0.8f, 0, 0, 1}));
  EXPECT_EQ(BuffsLibrary::Find(BuffId::None), nullptr);
}

TEST(BuffsLibraryTest, StatsAtLevel) {
  auto shield = BuffData::Create(BuffId::Shield, 1);
  EXPECT_DOUBLE_EQ(shield->stats[StatId::Reflection], 28);
  EXPECT_DOUBLE_EQ(shield->stats[StatId::Duration], 11);
  auto rage = BuffData::Create(BuffId::Rage, 3);
  // Traced by level: 7, then 10.5, then 15.75.
  EXPECT_DOUBLE_EQ(rage->stats[StatId::Damage], 15.75) << "7 at level 1, half again each level";
  EXPECT_DOUBLE_EQ(rage->stats[StatId::Duration], 4.5);
  // Compares pointers: an instance refers to the library's own entry, not to a copy of it.
  EXPECT_EQ(BuffData::Create(BuffId::Freeze, 3)->Config(), BuffsLibrary::Find(BuffId::Freeze));
}

// The comparison is strict. 10.9 + 0.1 brings the time to the duration of 11 and the shield still
// holds; only the further 0.01 ends it.
TEST(BuffDataTest, ShieldRunsOutOnlyAfterItsDurationIsExceeded) {
  FakeUnit unit(kPlayerTeam, {0, 0});
  unit.TakeBuff(BuffId::Shield, 1);
  unit.UpdateTime(10.9f);
  EXPECT_TRUE(unit.Holds(BuffId::Shield));
  unit.UpdateTime(0.1f);
  EXPECT_TRUE(unit.Holds(BuffId::Shield)) << "11 is not less than 11";
  unit.UpdateTime(0.01f);
  EXPECT_FALSE(unit.Holds(BuffId::Shield));
}

// A missing duration counts as 0, so a step of 0 keeps the buff and a step of 0.001 already
// exceeds it.
TEST(BuffDataTest, BuffWithoutDurationExpiresOnFirstPositiveStep) {
  FakeUnit unit(kPlayerTeam, {0, 0});
  auto buff = std::make_shared<BuffData>(BuffId::Shield, HashTable<StatId, double>{});
  // TakeBuff is bypassed to get empty stats, so the owner and the entry in unit.buffs are set by
  // hand.
  buff->parent = &unit;
  unit.buffs.Set(BuffId::Shield, buff);
  unit.UpdateTime(0);
  EXPECT_TRUE(unit.Holds(BuffId::Shield));
  unit.UpdateTime(0.001f);
  EXPECT_FALSE(unit.Holds(BuffId::Shield));
}

TEST(BuffDataTest, TakingTheSameBuffAgainReplacesIt) {
  FakeUnit unit(kEnemyTeam, {0, 0});
  unit.TakeBuff(BuffId::Freeze, 1);
  unit.UpdateTime(2);
  unit.TakeBuff(BuffId::Freeze, 3);
  EXPECT_EQ(unit.buffs.Count(), 1u);
  EXPECT_FLOAT_EQ(unit.Buff(BuffId::Freeze)->GetTime(), 0);
  EXPECT_DOUBLE_EQ(unit.Buff(BuffId::Freeze)->stats[StatId::Duration], 4.5);
  // 6.4 in all since the first freeze but 4.4 since the second, so it holds only because the clock
  // restarted.
  unit.UpdateTime(4.4f);
  EXPECT_TRUE(unit.Holds(BuffId::Freeze));
}

struct FreezeBreakCase {
  const char* name;
  BuffId heldBesideFreeze;
  // Empty means the event carries no Damage stat at all, which is a separate case from a damage of
  // 0.
  std::optional<double> damage;
  bool breaks;
  friend void PrintTo(const FreezeBreakCase& c, std::ostream* out) { *out << c.name; }
};

class FreezeBreakTest : public ::testing::TestWithParam<FreezeBreakCase> {};

TEST_P(FreezeBreakTest, OnlyPositiveDamageEndsFreeze) {
  const FreezeBreakCase& c = GetParam();
  FakeUnit unit(kEnemyTeam, {0, 0});
  if (c.heldBesideFreeze != BuffId::None) unit.TakeBuff(c.heldBesideFreeze, 1);
  unit.TakeBuff(BuffId::Freeze, 1);
  WorldEvent ev;
  ev.target = &unit;
  if (c.damage) ev.stats.Set(StatId::Damage, *c.damage);
  unit.RecieveEvent(ev);
  EXPECT_EQ(!unit.Holds(BuffId::Freeze), c.breaks);
}

// The lambda makes the case name the test's suffix, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Events, FreezeBreakTest,
                         ::testing::Values(FreezeBreakCase{"hit", BuffId::None, 5, true},
                                           FreezeBreakCase{"zeroDamage", BuffId::None, 0, false},
                                           FreezeBreakCase{"noDamage", BuffId::None, std::nullopt, false},
                                           FreezeBreakCase{"healing", BuffId::None, -3, false},
                                           FreezeBreakCase{"hitWhileRaging", BuffId::Rage, 1, true},
                                           FreezeBreakCase{"hitWhileShielded", BuffId::Shield, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuffsLibraryTest, RageReceiverAloneEndsFreeze) {
  FakeUnit unit(kEnemyTeam, {0, 0});
  unit.TakeBuff(BuffId::Freeze, 1);
  WorldEvent ev;
  ev.target = &unit;
  ev.stats.Set(StatId::Damage, 2);
  // The unit never took Rage, so the receiver must act on the event's target and not on a buff
  // held there.
  BuffsLibrary::Find(BuffId::Rage)->receiver(ev);
  EXPECT_FALSE(unit.Holds(BuffId::Freeze));
  // Senders leave the event alone.
  BuffsLibrary::Find(BuffId::Shield)->sender(ev);
  EXPECT_EQ(ev.stats[StatId::Damage], 2);
}

}  // namespace
}  // namespace drumfield

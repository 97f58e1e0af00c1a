/*
 * Checks how a player's unit and spell cards are owned, priced, upgraded, unlocked, offered and
 * read back from a profile. The fixture clears the shared state around each test. A test then
 * writes balances or levels straight into the live tables, calls Units or its data, and reads the
 * same tables back to see what was spent or gained. Messages sent through Rx are collected to
 * check announcements. The last part needs no fixture: it feeds JSON profiles to the reader and
 * compares the decks that come out after repair.
 */
#include "src/cards/units.h"

#include <gtest/gtest.h>

#include <any>

#include "src/campaign/world_map.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/input_limits.h"
#include "src/economy/reward_collector.h"
#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

using R = ResourceId;

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { Fresh(); }

  // Units, PlayerResources and the rest keep their state behind static accessors, so what one test
  // writes would still be there for the next. It runs before and after the test body, which also
  // keeps these tests from leaving cards or balances to other suites in the same process.
  static void Fresh() {
    Rx::ResetForTests();
    LocalProfile{}.Reset();
    Units{}.Reset();
    PlayerResources{}.Reset();
    WorldMap::ResetDataLink();
  }

  // Hands out the live table by reference: a Set on it changes the very balance that an upgrade
  // then checks and spends.
  static HashTable<ResourceId, double>& Balances() { return PlayerResources::Data().resources; }
  static UnitsData& Cards() { return Units::Data(); }

  // Records every MSG_UNLOCKED from now on.
  void Unlocked() {
    // Call it before the action under test, since announcements sent earlier are not recorded. The
    // any_cast throws unless the message carries a plain ResourceId.
    listener_ = Rx::Subscribe(Units::MSG_UNLOCKED,
                              [this](const std::any& data) { unlocked_.push_back(std::any_cast<ResourceId>(data)); });
  }

  RxListenerPtr listener_;
  std::vector<ResourceId> unlocked_;
};

TEST_F(UnitsTest, NewProfileOwnsTheStartingCards) {
  UnitsData& cards = Cards();
  EXPECT_EQ(cards.deck, (std::vector<R>{R::HumanLeader, R::Peasant, R::Archer}));
  EXPECT_EQ(cards.spellDeck, (std::vector<R>{R::MeteorFall, R::LionShield}));
  EXPECT_TRUE(cards.drop.empty());
  for (R id : {R::HumanLeader, R::Peasant, R::Archer, R::MeteorFall, R::LionShield}) EXPECT_EQ(cards.GetLevel(id), 1);
  EXPECT_TRUE(cards.IsUnlocked(R::Archer));
  EXPECT_FALSE(cards.IsUnlocked(R::Mage));
  // Being equipped covers the spell deck too: MeteorFall is found there, not in the unit deck.
  EXPECT_TRUE(Units::IsEquiped(R::MeteorFall));
  EXPECT_FALSE(Units::IsEquiped(R::IcePeaks));
  EXPECT_EQ(cards.MaxMana(), 30);
  // The order is part of the check: units come first with the leader at their head, then the
  // spells.
  EXPECT_EQ(cards.GetUnlockedUnitsAndSpells(),
            (std::vector<R>{R::HumanLeader, R::Peasant, R::Archer, R::MeteorFall, R::LionShield}));
}

TEST_F(UnitsTest, CardKindsComeFromTheConfiguredLists) {
  EXPECT_TRUE(Units::IsUnit(R::Zombie));
  EXPECT_FALSE(Units::IsUnit(R::Spider)) << "an enemy-only unit is not a card";
  EXPECT_TRUE(Units::IsSpell(R::Rage));
  EXPECT_FALSE(Units::IsSpell(R::Heal));
  EXPECT_TRUE(Units::IsUnitOrSpell(R::IcePeaks));
  EXPECT_FALSE(Units::IsUnitOrSpell(R::Gold));
  EXPECT_TRUE(Cards().IsSpell(R::MeteorFall));
  // Ent is not among the cards of a new profile, so being a leader is a matter of the card's kind
  // and not of owning it.
  EXPECT_TRUE(Cards().IsLeader(R::Ent));
  EXPECT_FALSE(Cards().IsLeader(R::Archer));
}

TEST_F(UnitsTest, UpgradePricesFollowTheStepTable) {
  // The level is the one the card has before paying, so level 0 is the price of summoning and
  // level 1 the price of reaching level 2.
  struct Step {
    int level;
    double gold;
    double cards;
  };
  // Summoning and the first upgrade stay cheap; from then on each step costs
  // several times the one before.
  for (Step step : {Step{0, 52, 6}, Step{1, 77, 8}, Step{2, 618, 22}, Step{3, 3559, 60}, Step{4, 12852, 134}}) {
    auto price = Units::GetUpgradePrice(R::Archer, step.level);
    // A card is paid for partly with copies of itself, so its own id is a key of the price, after
    // Gold.
    EXPECT_EQ(price.Keys(), (std::vector<R>{R::Gold, R::Archer})) << "level " << step.level;
    EXPECT_EQ(price[R::Gold], step.gold) << "level " << step.level;
    EXPECT_EQ(price[R::Archer], step.cards) << "level " << step.level;
  }
}

TEST_F(UnitsTest, UpgradeThatCannotBePaidChangesNothing) {
  // The step from level 1 costs 77 gold and 8 cards. Gold is one short while the cards suffice, so
  // this also shows that a refused upgrade does not take the part that could be paid.
  Balances().Set(R::Gold, 76);
  Balances().Set(R::Archer, 8);
  EXPECT_FALSE(Units::CanBeUpgraded(R::Archer));
  EXPECT_FALSE(Cards().UpgradeUnit(R::Archer));
  EXPECT_EQ(Cards().GetLevel(R::Archer), 1);
  EXPECT_EQ(Balances()[R::Gold], 76);
  EXPECT_EQ(Balances()[R::Archer], 8);
}

TEST_F(UnitsTest, UpgradeSpendsGoldAndCards) {
  Balances().Set(R::Gold, 100);
  Balances().Set(R::Archer, 10);
  // The listener is added after the balances are set, so the counter sees the upgrade alone.
  // Paying 77 of 100 gold and 8 of 10 cards touches two resources, yet one message is expected for
  // the whole payment.
  int updates = 0;
  auto listener = Rx::Subscribe(PlayerResources::MSG_RESOURCE_UPDATE, [&](const std::any&) { ++updates; });
  EXPECT_TRUE(Units::CanBeUpgraded(R::Archer));
  EXPECT_TRUE(Cards().UpgradeUnit(R::Archer));
  EXPECT_EQ(Cards().GetLevel(R::Archer), 2);
  EXPECT_EQ(Balances()[R::Gold], 23);
  EXPECT_EQ(Balances()[R::Archer], 2);
  EXPECT_EQ(updates, 1);
}

// The profile's reader drops a level past the limit, so no upgrade makes one.
TEST_F(UnitsTest, NoUpgradePastTheLevelTheProfileKeeps) {
  Cards().levels.Set(R::Archer, InputLimits::kMaxUnitLevel);
  // Both balances are set very high so that the level limit, and not a lack of means, is what this
  // test is about.
  Balances().Set(R::Gold, InputLimits::kMaxMagnitude);
  Balances().Set(R::Archer, InputLimits::kMaxMagnitude);
  EXPECT_FALSE(Units::CanBeUpgraded(R::Archer));
  EXPECT_FALSE(Cards().UpgradeUnit(R::Archer));
  EXPECT_EQ(Cards().GetLevel(R::Archer), InputLimits::kMaxUnitLevel);
  EXPECT_EQ(Balances()[R::Gold], InputLimits::kMaxMagnitude) << "nothing paid";
}

TEST_F(UnitsTest, SummoningFromLevelZeroMakesTheCardOwned) {
  // Exactly the level 0 price, which shows that a balance equal to the price is enough and may go
  // down to 0.
  Balances().Set(R::Gold, 52);
  Balances().Set(R::Mage, 6);
  EXPECT_TRUE(Cards().UpgradeUnit(R::Mage));
  EXPECT_TRUE(Cards().IsUnlocked(R::Mage));
  EXPECT_EQ(Cards().GetLevel(R::Mage), 1);
  EXPECT_EQ(Balances()[R::Gold], 0);
}

TEST_F(UnitsTest, UnlockKeepsHigherLevelsAndAlwaysAnnounces) {
  Unlocked();
  // Unlocking raises a card to level 1 only if it is below that: Paladin stays at 3, while Dwarf,
  // which has no level yet, gets 1. Both are announced, so a listener cannot take the message as
  // proof that the card is new.
  Cards().levels.Set(R::Paladin, 3);
  Units::Unlock(R::Paladin);
  Units::Unlock(R::Dwarf);
  EXPECT_EQ(Cards().GetLevel(R::Paladin), 3);
  EXPECT_EQ(Cards().GetLevel(R::Dwarf), 1);
  EXPECT_EQ(unlocked_, (std::vector<R>{R::Paladin, R::Dwarf}));
}

TEST_F(UnitsTest, RewardedCardsAreUnlockedOnceTheModuleStarts) {
  Unlocked();
  Units module;
  // The reward is taken after Initialize because that is what makes card rewards reach Units.
  // Unicorn then goes to level 1 and its count of 3 is not credited, whereas Spider, which is not
  // a card, is added to the balances as usual.
  ASSERT_TRUE(module.Initialize().IsResolved());
  RewardCollector::TakeReward(ContentObject<ResourceId>(R::Unicorn, 3));
  EXPECT_EQ(Cards().GetLevel(R::Unicorn), 1);
  EXPECT_EQ(Balances()[R::Unicorn], 0) << "a card reward owns the unit, it does not add cards";
  EXPECT_EQ(unlocked_, std::vector<R>{R::Unicorn});
  RewardCollector::TakeReward(ContentObject<ResourceId>(R::Spider, 2));
  EXPECT_EQ(Balances()[R::Spider], 2) << "an enemy-only unit is a plain resource";
}

TEST_F(UnitsTest, AvailabilityNeedsCardsOwnershipOrAnUnlockedWorld) {
  EXPECT_TRUE(Cards().IsAvailable(R::Paladin)) << "Grimwald is unlocked";
  EXPECT_FALSE(Cards().IsAvailable(R::Dwarf));
  // A single card in the balance makes Dwarf available although it has not been unlocked. Golem
  // takes the other way, through its world being added to the unlocked ones.
  Balances().Set(R::Dwarf, 1);
  EXPECT_TRUE(Cards().IsAvailable(R::Dwarf));
  EXPECT_FALSE(Cards().IsAvailable(R::Golem));
  WorldMap::Data().unlockedWorlds.insert(WorldId::HellWorld);
  EXPECT_TRUE(Cards().IsAvailable(R::Golem));
}

TEST_F(UnitsTest, StatLinesFollowTheSheetOrderAndSkipEmptyStats) {
  std::vector<StatData> archer = Cards().GetStats(R::Archer);
  std::vector<StatId> order;
  for (const StatData& line : archer) order.push_back(line.stat);
  EXPECT_EQ(order, (std::vector<StatId>{StatId::Attack, StatId::Defense, StatId::Speed, StatId::Range,
                                        StatId::CritChance, StatId::Health, StatId::Damage}));
  // Positions 5 and 6 rely on the order checked just above: Health is the sixth line and Damage
  // the seventh.
  EXPECT_EQ(archer[5].current, 60);
  EXPECT_EQ(archer[5].upgradeBonus, 30) << "a level adds half of the health";
  EXPECT_EQ(archer[6].current, 6);
  EXPECT_EQ(archer[6].upgradeBonus, 3);

  std::vector<StatData> meteor = Cards().GetStats(R::MeteorFall);
  ASSERT_EQ(meteor.size(), 1u) << "a spell shows only what it has";
  EXPECT_EQ(meteor[0].stat, StatId::Damage);
  EXPECT_EQ(meteor[0].current, 12);
}

TEST_F(UnitsTest, StatThatStartsAtZeroStaysOnTheSheet) {
  auto growing = std::make_shared<UnitConfig>();
  // Replaces the stats a new UnitConfig may start with, so that the sheet can hold nothing but the
  // two set below.
  growing->stats = ResourcesFormula<StatId>{};
  // Attack is 0 + 1 * x: 0 now and 1 after a level, so its line stays with a bonus of 1. Defense
  // is 0 before and after, so its line is left out. A current value of 0 alone must not hide a
  // stat.
  growing->stats.Set(StatId::Attack, std::make_shared<Formula>(Formula::Linear(0, 1)));
  growing->stats.Set(StatId::Defense, std::make_shared<Formula>(Formula::Const(0)));
  UnitsConfigInUse().units.Set(R::Cablo, growing);
  std::vector<StatData> lines = Cards().GetStats(R::Cablo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].stat, StatId::Attack);
  EXPECT_EQ(lines[0].current, 0);
  EXPECT_EQ(lines[0].upgradeBonus, 1);
  // The configuration is shared, so the made-up entry is taken out again.
  UnitsConfigInUse().units.Remove(R::Cablo);
}

TEST_F(UnitsTest, ProfileRecordRoundTrips) {
  // Mage gets a level as well as a deck place, because reading a profile drops deck cards that are
  // not owned. It also makes the record differ from a new profile, so a copy holding mere defaults
  // would fail.
  Cards().levels.Set(R::Mage, 2);
  Cards().deck.push_back(R::Mage);
  UnitsData read = Utils::Clone(Cards());
  EXPECT_EQ(read.levels, Cards().levels);
  EXPECT_EQ(read.deck, Cards().deck);
  EXPECT_EQ(read.spellDeck, Cards().spellDeck);
}

struct DeckRepairCase {
  const char* name;
  std::string json;
  std::vector<R> deck;
  std::vector<R> spellDeck;
  // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
  // instead of the bytes of the struct.
  friend void PrintTo(const DeckRepairCase& c, std::ostream* out) { *out << c.name; }
};

class DeckRepairTest : public ::testing::TestWithParam<DeckRepairCase> {};

TEST_P(DeckRepairTest, DeckFromAProfileIsRepaired) {
  const DeckRepairCase& c = GetParam();
  // Reading alone repairs the decks; the test makes no separate call for it. The result has a
  // leader in front, holds owned cards of the right kind, names none twice and keeps at most five
  // units.
  UnitsData read = FromJsonText<UnitsData>(c.json);
  EXPECT_EQ(read.deck, c.deck);
  EXPECT_EQ(read.spellDeck, c.spellDeck);
}

// A fragment without braces, so that a case can add its own deck after it. It names no decks: the
// cases built on it leave out spellDeck and get the starting spells, while an explicit empty list,
// as in noOwnedLeader, stays empty.
constexpr const char* kOwned =
    R"("levels": {"HumanLeader": 1, "Ent": 2, "Peasant": 1, "Archer": 1, "Mage": 1, "Bear": 1, "Dragon": 1,
       "MeteorFall": 1, "LionShield": 1, "Rage": 1, "IcePeaks": 1})";

// In unknownAndUnowned, Griffin has no level, Peasant is repeated, Rage is at level 0 and Archer
// is no spell, so each of these goes. In tooLong the sixth card, Dragon, is cut. In
// leaderNotFirst, Ent moves to the front, and with no leader in the deck HumanLeader is put there
// although Ent is owned too. The names become parts of test names, which GoogleTest limits to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Profiles, DeckRepairTest,
    ::testing::Values(
        DeckRepairCase{"sound", R"({"levels": {"HumanLeader": 1, "Archer": 1, "MeteorFall": 1},
                                    "deck": ["HumanLeader", "Archer"], "spellDeck": ["MeteorFall"]})",
                       {R::HumanLeader, R::Archer},
                       {R::MeteorFall}},
        DeckRepairCase{"leaderNotFirst",
                       (std::string("{") + kOwned + R"(, "deck": ["Peasant", "Ent", "Archer"]})"),
                       {R::Ent, R::Peasant, R::Archer},
                       {R::MeteorFall, R::LionShield}},
        DeckRepairCase{"noLeaderInDeck", (std::string("{") + kOwned + R"(, "deck": ["Peasant", "Archer"]})"),
                       {R::HumanLeader, R::Peasant, R::Archer},
                       {R::MeteorFall, R::LionShield}},
        DeckRepairCase{"unknownAndUnowned",
                       R"({"levels": {"HumanLeader": 1, "Peasant": 1, "Spider": 3, "Rage": 0, "MeteorFall": 1},
                           "deck": ["HumanLeader", 10028, "Griffin", "Peasant", "Peasant", 99999],
                           "spellDeck": ["Rage", "MeteorFall", "Archer"]})",
                       {R::HumanLeader, R::Peasant},
                       {R::MeteorFall}},
        DeckRepairCase{"tooLong",
                       (std::string("{") + kOwned +
                        R"(, "deck": ["HumanLeader", "Peasant", "Archer", "Mage", "Bear", "Dragon"]})"),
                       {R::HumanLeader, R::Peasant, R::Archer, R::Mage, R::Bear},
                       {R::MeteorFall, R::LionShield}},
        DeckRepairCase{"noOwnedLeader", R"({"levels": {"Peasant": 1}, "deck": ["Peasant"], "spellDeck": []})",
                       {R::HumanLeader, R::Peasant},
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeckRepairNoteTest, RepairGivesBackTheStartingLeaderWhenNoneIsOwned) {
  UnitsData data = FromJsonText<UnitsData>(R"({"levels": {"Peasant": 1}, "deck": ["Peasant"]})");
  // The profile lists a level for Peasant alone, so the repair must grant level 1 along with the
  // deck place; otherwise the leader would itself be an unowned card.
  EXPECT_EQ(data.GetLevel(R::HumanLeader), 1) << "every deck card is owned";
  EXPECT_TRUE(data.RepairDecks().empty()) << "a repaired deck needs no second repair";
}

}  // namespace
}  // namespace drumfield

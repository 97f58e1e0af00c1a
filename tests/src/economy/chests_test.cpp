/*
 * Checks how chests are rolled, opened, credited and read from JSON. The first part calls
 * Chests::Roll with its own configuration and candidates, so results depend on the arguments and
 * the random seed but not on the player. The second part works through the player's state:
 * statistics decide whether a chest is the first one, opening credits the balances at once, and
 * UnshownRewards holds the amounts back until they are shown. Some tests there must register an
 * opened chest beforehand, or they would get the fixed starter set instead of a roll.
 */
#include "src/economy/chests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/economy/statistics.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

using R = ResourceId;
using Item = ContentObject<ResourceId>;
using Range = ContentRangeObject<ResourceId>;
using Candidate = Chests::Candidate;

// The order matters: Roll hands out card kinds by going through the rarities in this order.
const std::vector<ResourceId> kRarities = {R::Common, R::Uncommon, R::Legendary};

// Plenty of cards of every rarity.
std::vector<Candidate> ManyCandidates() {
  // Five Common, four Uncommon and three Legendary cards. The longest default chest needs two, two
  // and one of them, so its kinds can all differ.
  return {{R::Peasant, R::Common},   {R::Archer, R::Common},      {R::Bear, R::Common},
          {R::Goblin, R::Common},    {R::Paladin, R::Uncommon},   {R::Mage, R::Uncommon},
          {R::Fairy, R::Uncommon},   {R::Dragon, R::Legendary},   {R::Unicorn, R::Legendary},
          {R::MeteorFall, R::Common}, {R::Heal, R::Uncommon},     {R::Bolt, R::Legendary}};
}

std::map<ResourceId, ResourceId> RarityOf(const std::vector<Candidate>& candidates) {
  std::map<ResourceId, ResourceId> out;
  for (const auto& c : candidates) out[c.id] = c.rarity;
  return out;
}

// The cards of a rolled chest: its items after the non-card ones.
std::vector<Item> Cards(const std::vector<Item>& items, const std::vector<Candidate>& candidates) {
  // An item counts as a card if its id is among the candidates, which leaves Gold out. The roll's
  // order is kept, since callers compare the sequence of rarities.
  auto rarity = RarityOf(candidates);
  std::vector<Item> cards;
  for (const auto& item : items) {
    if (rarity.count(item.entity)) cards.push_back(item);
  }
  return cards;
}

// The lookup result is used without a check, so pass a kind that DefaultChests contains. The
// result is returned as a copy because the table it points into is a temporary.
ChestSpawnConfig Spawn(ResourceId chest) { return *ChestsConfig::DefaultChests().Find(chest); }

// ---- Rolling, apart from the player's state ----

TEST(ChestRollTest, DefaultKindsInTheirOrder) {
  const auto chests = ChestsConfig::DefaultChests();
  EXPECT_EQ(chests.Keys(), (std::vector<ResourceId>{R::DailyChest, R::SmallChest, R::MediumChest, R::BigChest,
                                                    R::RareChest, R::EpicChest, R::LegendaryChest}));
  EXPECT_EQ(*chests.Find(R::BigChest),
            ChestSpawnConfig(3, {Range(R::Gold, 10, 600), Range(R::Common, 3, 15), Range(R::Uncommon, 2, 10)}));
  EXPECT_EQ(ChestsConfig::DefaultFirstChest(),
            ChestConfig(R::SmallChest, {{R::Gold, 50}, {R::Peasant, 10}, {R::MeteorFall, 10}, {R::Paladin, 10}}));
  // A spawn configuration made without arguments is not empty: it allows four kinds and brings
  // four ranges.
  const ChestSpawnConfig fresh;
  EXPECT_EQ(fresh.maxUnits, 4);
  EXPECT_EQ(fresh.commonResources.size(), 4u);
}

TEST(ChestRollTest, KindsPerChestFollowTheRarityOrder) {
  struct Case {
    ResourceId chest;
    std::vector<ResourceId> kindRarities;
  };
  // The kinds go round the rarities that the chest has a range for. BigChest allows three kinds
  // over Common and Uncommon, so after one of each it starts again with Common; LegendaryChest
  // goes through all three and then takes Common and Uncommon once more.
  const Case cases[] = {
      {R::DailyChest, {R::Common}},
      {R::SmallChest, {R::Common, R::Common}},
      {R::MediumChest, {R::Common, R::Uncommon}},
      {R::BigChest, {R::Common, R::Uncommon, R::Common}},
      {R::RareChest, {R::Common, R::Uncommon, R::Legendary}},
      {R::EpicChest, {R::Common, R::Uncommon, R::Legendary, R::Common}},
      {R::LegendaryChest, {R::Common, R::Uncommon, R::Legendary, R::Common, R::Uncommon}},
  };
  const auto candidates = ManyCandidates();
  const auto rarity = RarityOf(candidates);
  for (const auto& c : cases) {
    SCOPED_TRACE(ResourceIdName(c.chest));
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      // Seeding before each roll makes the twenty rolls the same in every run, while still trying
      // different draws.
      engine::Random::Seed(seed);
      const auto items = Chests::Roll(Spawn(c.chest), candidates, kRarities);
      ASSERT_GE(items.size(), 1u);
      EXPECT_EQ(items[0].entity, R::Gold);
      const auto goldRange = Spawn(c.chest).commonResources[0];
      EXPECT_GE(items[0].count, goldRange.from);
      // The upper end of a range is exclusive, so 10 to 600 yields at most 599. A default chest
      // whose gold range had equal ends would fail here.
      EXPECT_LT(items[0].count, goldRange.to);
      const auto cards = Cards(items, candidates);
      // The one extra item is the gold. Anything that is neither gold nor a candidate would make
      // the two sizes differ.
      EXPECT_EQ(cards.size() + 1, items.size()) << "gold first, then only cards";
      std::vector<ResourceId> rarities;
      std::set<ResourceId> kinds;
      for (const auto& card : cards) {
        rarities.push_back(rarity.at(card.entity));
        kinds.insert(card.entity);
        EXPECT_GE(card.count, 1);
        // Counts are stored as doubles, so being whole has to be checked separately.
        EXPECT_EQ(card.count, std::floor(card.count));
      }
      EXPECT_EQ(rarities, c.kindRarities);
      // The set drops repeats, so equal sizes mean that no card was drawn twice.
      EXPECT_EQ(kinds.size(), cards.size()) << "no kind twice";
    }
  }
}

TEST(ChestRollTest, EachShareComesOutOfWhatIsLeft) {
  // A Common total of exactly 10 over three kinds: every kind takes at least
  // one card and at most what the kinds before it left, less one.
  const ChestSpawnConfig spawn(3, {Range(R::Common, 10, 11)});
  const std::vector<Candidate> commons = {{R::Peasant, R::Common}, {R::Archer, R::Common}, {R::Bear, R::Common}};
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Seed(seed);
    const auto items = Chests::Roll(spawn, commons, kRarities);
    ASSERT_EQ(items.size(), 3u);
    // Follows the split as the roll goes. If the first kind takes 9, 1 is left and the bound
    // becomes max(1, 0) = 1, so the second and third kinds get 1 each. The sum is then 11: the
    // minimum of one card per kind wins over the total.
    double left = 10;
    for (const auto& item : items) {
      EXPECT_GE(item.count, 1);
      EXPECT_LE(item.count, std::max(1.0, left - 1));
      left = std::max(1.0, left - item.count);
    }
  }
}

TEST(ChestRollTest, RarityTotalOfOneGivesOneCardEach) {
  // Both totals can only be 1, but five kinds are allowed and each gets at least one card. Five
  // cards therefore come from totals of 1 and 1. With no Gold range there is no gold item either.
  const ChestSpawnConfig spawn(5, {Range(R::Common, 1, 2), Range(R::Uncommon, 1, 2)});
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    const auto items = Chests::Roll(spawn, ManyCandidates(), kRarities);
    ASSERT_EQ(items.size(), 5u);
    for (const auto& item : items) EXPECT_EQ(item.count, 1) << ResourceIdName(item.entity);
  }
}

TEST(ChestRollTest, MissingCandidatesLeaveOnlyWhatFits) {
  struct Case {
    const char* name;
    std::vector<Candidate> candidates;
    size_t cards;
  };
  // BigChest allows three kinds, but a card is not repeated to fill the places: two candidates
  // give two cards, one gives one, and none leaves just the gold.
  const Case cases[] = {
      {"no candidates at all", {}, 0},
      {"no Uncommon: its total is not used", {{R::Peasant, R::Common}, {R::Archer, R::Common}}, 2},
      {"one Common only", {{R::Peasant, R::Common}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = Chests::Roll(Spawn(R::BigChest), c.candidates, kRarities);
    ASSERT_EQ(items.size(), 1 + c.cards);
    EXPECT_EQ(items[0].entity, R::Gold);
  }
}

TEST(ChestRollTest, OddConfigurationsDoNotHang) {
  struct Case {
    const char* name;
    ChestSpawnConfig spawn;
  };
  // Made in code, so these values reach Roll without the checks that reading from JSON applies.
  // The number of kinds has to be bounded by the candidates, or a million places would be tried
  // for twelve cards.
  const Case cases[] = {
      {"negative maxUnits", ChestSpawnConfig(-3, {Range(R::Common, 3, 10)})},
      {"huge maxUnits", ChestSpawnConfig(1'000'000, {Range(R::Common, 3, 10), Range(R::Uncommon, 3, 10)})},
      {"huge total", ChestSpawnConfig(2, {Range(R::Common, 1e300, 1e301), Range(R::Uncommon, 1, 2)})},
      {"empty range", ChestSpawnConfig(2, {Range(R::Gold, 5, 5), Range(R::Common, 0, 0)})},
      {"rarity listed twice", ChestSpawnConfig(4, {Range(R::Common, 3, 4), Range(R::Common, 1, 2)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = Chests::Roll(c.spawn, ManyCandidates(), kRarities);
    // Gold appears in one case alone, with both ends at 5, so 5 is its count. A card that comes
    // out has at least 1, even from the range 0 to 0.
    for (const auto& item : items) EXPECT_GE(item.count, item.entity == R::Gold ? 5 : 1);
    EXPECT_LE(items.size(), ManyCandidates().size() + 1);
  }
}

// A configuration is outside input too: its chests may not pay from nothing,
// take from the player, or hold kinds past any sense.
TEST(ChestRollTest, HostileChestConfigurationsAreRefusedAsTheyAreRead) {
  struct Case {
    const char* what;
    const char* json;
    // How many ranges are left after reading. A refused range is dropped by itself and the others
    // stay.
    size_t ranges;
    int maxUnits;
    // A part of the expected warning, or null when the configuration must be read without one.
    const char* warning;
  };
  // The inverted Gold range goes and Common stays, which leaves 1; the negative one was alone,
  // which leaves 0. For a refused maxUnits the default is used, and as those texts list no ranges
  // the four default ones apply. Equal ends, 5 to 5, are accepted.
  const Case cases[] = {
      {"an inverted gold range", R"({"maxUnits": 2, "commonResources": [{"entity": "Gold", "from": 1e9, "to": 10},
                                    {"entity": "Common", "from": 3, "to": 10}]})",
       1, 2, "runs downwards"},
      {"a negative gold range", R"({"maxUnits": 2, "commonResources": [{"entity": "Gold", "from": -5e8, "to": -1}]})", 0,
       2, "goes below 0"},
      {"the smallest maxUnits", R"({"maxUnits": -2147483648})", 4, ChestSpawnConfig::kDefaultMaxUnits, "maxUnits"},
      {"the largest maxUnits", R"({"maxUnits": 2147483647})", 4, ChestSpawnConfig::kDefaultMaxUnits, "maxUnits"},
      {"a sound one", R"({"maxUnits": 3, "commonResources": [{"entity": "Gold", "from": 5, "to": 5}]})", 1, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> warnings;
    const auto spawn = FromJsonText<ChestSpawnConfig>(c.json, ComposeSerializerSettings(), &warnings);
    EXPECT_EQ(spawn.commonResources.size(), c.ranges);
    EXPECT_EQ(spawn.maxUnits, c.maxUnits);
    if (c.warning) {
      // One fault gives one warning, and its text must say what was wrong.
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    } else {
      EXPECT_TRUE(warnings.empty());
    }
    for (const auto& item : Chests::Roll(spawn, ManyCandidates(), kRarities)) EXPECT_GE(item.count, 0);
  }
  // Made in code rather than read, the extremes of maxUnits still roll.
  for (int maxUnits : {INT_MIN, INT_MAX}) {
    const auto items = Chests::Roll(ChestSpawnConfig(maxUnits, {Range(R::Common, 3, 10)}), ManyCandidates(), kRarities);
    // No Gold range is configured, so unlike above there is no extra item to allow for.
    EXPECT_LE(items.size(), ManyCandidates().size());
  }
}

TEST(ChestRollTest, ReplaysFromItsSeed) {
  engine::Random::Seed(77);
  const auto first = Chests::Roll(Spawn(R::EpicChest), ManyCandidates(), kRarities);
  // Without the second seeding the roll would go on from where the first one left the generator
  // and give other items.
  engine::Random::Seed(77);
  EXPECT_EQ(Chests::Roll(Spawn(R::EpicChest), ManyCandidates(), kRarities), first);
}

// ---- The module with the player's state ----

class ChestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Routes are kept statically in RewardCollector. Clearing them means a test gets module routes
    // only by calling Initialize itself.
    RewardCollector::ClearRoutes();
    Rx::Subscribe(Chests::MSG_OPEN_CHEST, [this](const std::any& data) {
      opened.push_back(std::any_cast<ChestConfig>(data));
    });
  }
  static double Balance(ResourceId id) { return PlayerResources::Data()[id]; }

  std::vector<ChestConfig> opened;
};

TEST_F(ChestsTest, FirstChestEverIsTheStarterSetWhateverItsKind) {
  for (ResourceId kind : {R::LegendaryChest, R::DailyChest}) {
    SCOPED_TRACE(ResourceIdName(kind));
    // Opening the first chest raises the OpenChest count, so without a reset in each pass the
    // second kind would count as a later chest and be rolled.
    Statistics{}.Reset();
    LocalProfile{}.Reset();
    const ChestConfig chest = Chests::GenerateRandomChest(kind);
    // The chest keeps the kind that was asked for; just its contents are replaced by the starter
    // set.
    EXPECT_EQ(chest.chest, kind);
    EXPECT_EQ(chest.resources, ChestsConfig::DefaultFirstChest().resources);
    EXPECT_EQ(Statistics::Get(StatisticsType::OpenChest), 1);
  }
}

TEST_F(ChestsTest, LaterChestsAreRolledFromAvailableCards) {
  // A count above 0 turns the starter set off. Ten chests are then added to the 3, which gives the
  // 13 at the end.
  Statistics::Register(StatisticsType::OpenChest, 3);
  for (int i = 0; i < 10; ++i) {
    const ChestConfig chest = Chests::GenerateRandomChest(R::DailyChest);
    // A daily chest holds gold and one kind of card, hence two items.
    ASSERT_EQ(chest.resources.size(), 2u);
    EXPECT_EQ(chest.resources[0].entity, R::Gold);
    EXPECT_TRUE(PlayerResources::Data().resources.ContainsKey(chest.resources[1].entity) ||
                Units::Data().IsAvailable(chest.resources[1].entity));
    EXPECT_TRUE(Units::IsUnitOrSpell(chest.resources[1].entity));
    EXPECT_GE(chest.resources[1].count, 1);
  }
  EXPECT_EQ(Statistics::Get(StatisticsType::OpenChest), 13);
}

TEST_F(ChestsTest, IsChestFollowsTheConfiguration) {
  for (ResourceId id : ChestsConfig::DefaultChests().Keys()) EXPECT_TRUE(Chests::IsChest(id));
  // A rarity such as Common can stand in a chest's ranges but is no chest itself.
  for (ResourceId id : {R::Gold, R::Peasant, R::Common, R::ChestsMarker}) EXPECT_FALSE(Chests::IsChest(id));
}

TEST_F(ChestsTest, UnpackingLists) {
  // The chest is replaced by its configured ranges, in their order, and an ordinary item with
  // count 5 becomes the range 5 to 5.
  EXPECT_EQ(Chests::UnpackChests({{R::BigChest, 1}, {R::Gem, 5}}),
            (std::vector<Range>{Range(R::Gold, 10, 600), Range(R::Common, 3, 15), Range(R::Uncommon, 2, 10),
                                Range(R::Gem, 5, 5)}));
  const auto compiled = Chests::UnpackCompiled({Range(R::Gold, 10, 12), Range(R::Gem, 5, 5)});
  ASSERT_EQ(compiled.size(), 2u);
  // Compiling draws a whole number from each range. As the upper end is exclusive, 10 to 12 gives
  // 10 or 11, while equal ends give that value.
  EXPECT_TRUE(compiled[0].count == 10 || compiled[0].count == 11);
  EXPECT_EQ(compiled[1], Item(R::Gem, 5));
  // Common and Legendary name no concrete card, so they are dropped together with their counts.
  // Gold stays although it is no card.
  EXPECT_EQ(Chests::UnpackCards({{R::Gold, 3}, {R::Common, 9}, {R::Archer, 2}, {R::Legendary, 1}}),
            (std::vector<Item>{{R::Gold, 3}, {R::Archer, 2}}));
}

TEST_F(ChestsTest, OpeningCreditsEveryItemOnceAtTheRoll) {
  // A starting balance shows that the chest adds to it instead of replacing it: 5 + 50 = 55.
  PlayerResources::Data()[R::Gold] = 5;
  Chests::Open(R::BigChest);
  ASSERT_EQ(opened.size(), 1u);
  const ChestConfig& chest = opened[0];
  EXPECT_EQ(chest.chest, R::BigChest);
  // The first chest: the starter set, credited before the popup shows anything.
  EXPECT_EQ(Balance(R::Gold), 55);
  EXPECT_EQ(Balance(R::Peasant), 10);
  EXPECT_EQ(Balance(R::MeteorFall), 10);
  EXPECT_EQ(Balance(R::Paladin), 10);
  // Counters hold the items back until each is shown, then they fly in
  // without being credited again.
  EXPECT_EQ(UnshownRewards::Amount(R::Gold), 50);
  // The listener is added after opening, so the four picks counted below come from the Show calls,
  // one for each item of the starter set.
  std::vector<PickResource> picks;
  Rx::Subscribe(RewardMessages::MSG_PICK_RESOURCES,
                [&](const std::any& data) { picks.push_back(std::any_cast<PickResource>(data)); });
  // Showing lowers the held amount of gold from 50 to 0 and leaves the balance at 55. Crediting
  // here as well would pay the chest twice.
  for (const auto& item : chest.resources) UnshownRewards::Show(item, {}, PickResourceType::UI);
  EXPECT_EQ(Balance(R::Gold), 55);
  EXPECT_EQ(Balance(R::Peasant), 10);
  EXPECT_EQ(UnshownRewards::Amount(R::Gold), 0);
  EXPECT_EQ(picks.size(), 4u);
}

TEST_F(ChestsTest, ManyChestsOfOneKindAreOpenedTogetherAndShownOneByOne) {
  // With one chest already counted, all three are rolled, and 1 + 3 gives the 4 checked below.
  Statistics::Register(StatisticsType::OpenChest, 1);
  Chests::OpenMany(R::SmallChest, 3);
  ASSERT_EQ(opened.size(), 3u);
  // The rolled amounts are random, so the expected balance is summed from the announced chests.
  double gold = 0;
  for (const ChestConfig& chest : opened) {
    EXPECT_EQ(chest.chest, R::SmallChest);
    for (const auto& item : chest.resources) gold += item.entity == R::Gold ? item.count : 0;
  }
  EXPECT_EQ(Balance(R::Gold), gold) << "every chest credited once";
  EXPECT_EQ(UnshownRewards::Amount(R::Gold), gold) << "and held until its popup shows it";
  EXPECT_EQ(Statistics::Get(StatisticsType::OpenChest), 4);

  // Emptied so that the next check sees just the new calls. Zero and negative counts open nothing,
  // and a huge count is cut to the limit instead of looping INT_MAX times.
  opened.clear();
  Chests::OpenMany(R::SmallChest, 0);
  Chests::OpenMany(R::SmallChest, INT_MIN);
  EXPECT_TRUE(opened.empty());
  Chests::OpenMany(R::SmallChest, INT_MAX);
  EXPECT_EQ(opened.size(), size_t(InputLimits::kMaxChestsPerReward));
}

TEST_F(ChestsTest, RewardedChestsGoThroughTheChestModule) {
  // Both modules are temporaries that are gone before the reward is taken, so the routes they set
  // up must not depend on the module objects.
  Chests{}.Initialize();
  Units{}.Initialize();
  Statistics::Register(StatisticsType::OpenChest, 1);
  RewardCollector::TakeReward({R::MediumChest, 3});
  ASSERT_EQ(opened.size(), 1u) << "one chest, the count is not used";
  // The chest is opened instead of being stored, so its id must not turn up among the balances.
  EXPECT_FALSE(PlayerResources::Data().resources.ContainsKey(R::MediumChest));
  double gold = 0;
  for (const auto& item : opened[0].resources) gold += item.entity == R::Gold ? item.count : 0;
  EXPECT_EQ(Balance(R::Gold), gold);
}

TEST_F(ChestsTest, ChestsAndCardsStillRouteAfterTheModulesAreResetForANewGame) {
  Chests chests;
  Units units;
  chests.Initialize();
  units.Initialize();
  // What "Start over" does to every module.
  chests.Reset();
  units.Reset();
  RewardCollector::TakeReward({R::MediumChest, 1});
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(PlayerResources::Data().resources.ContainsKey(R::MediumChest));
}

TEST_F(ChestsTest, RolledChestSurvivesTheJsonRoundTrip) {
  const ChestConfig chest(R::RareChest, {{R::Gold, 300}, {R::Dragon, 2}});
  EXPECT_EQ(FromJsonText<ChestConfig>(ToJsonText(chest)), chest);
  // Gives one chest and one of its fields. The chest table is replaced as a whole, so SmallChest
  // is its sole key, while the fields left out, the ranges and the first chest, keep their
  // defaults.
  const auto read = FromJsonText<ChestsConfig>(R"({"chests": {"SmallChest": {"maxUnits": 7}}})");
  EXPECT_EQ(read.chests.Keys(), std::vector<ResourceId>{R::SmallChest});
  EXPECT_EQ(read.chests.Find(R::SmallChest)->maxUnits, 7);
  EXPECT_EQ(read.chests.Find(R::SmallChest)->commonResources, ChestSpawnConfig::DefaultCommonResources());
  EXPECT_EQ(read.firstChest, ChestsConfig::DefaultFirstChest());
}

}  // namespace
}  // namespace drumfield

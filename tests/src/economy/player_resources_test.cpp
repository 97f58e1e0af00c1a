/*
 * Checks the balances at three levels: the refill algorithm on a bare profile record, the module's
 * add, spend and reward operations, and the routing of rewards to chests, units or balances. The
 * refill tests pass in the time and the callbacks, so they need neither clock nor messages. The
 * later tests share a fixture that fixes the clock and records messages in one list, where their
 * order can be compared. Balances left by adding and spending must stay within the range that the
 * profile's reader accepts.
 */
#include "src/economy/player_resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "src/economy/reward_collector.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

using R = ResourceId;
using Table = HashTable<ResourceId, double>;

// The half second makes a time set to now differ from one aligned to whole periods, and it is
// exact in a double, so results can be compared with EXPECT_EQ.
constexpr double kNow = 1'700'000'000.5;

// ---- The refill algorithm on the profile record ----

struct RefillRun {
  PlayerResourcesData data;
  int updates = 0;
  std::vector<ResourceId> bad;

  // Runs one check without the module. The first callback is counted once per refilled resource,
  // the second gathers ids whose refill is unusable.
  void Check(const RefillTable& refills, double now) {
    data.CheckRefills(refills, now, [this] { ++updates; }, [this](ResourceId id) { bad.push_back(id); });
  }
};

TEST(RefillTest, NewProfileFillsUpAndAlignsToWholePeriods) {
  RefillRun run;
  run.Check(PlayerResourcesConfig::DefaultRefills(), kNow);
  EXPECT_EQ(run.data[R::Energy], 30);
  EXPECT_EQ(run.data[R::Key], 2);
  // With no stored time the result is that of counting periods from zero: 1700000000.5 / 1800
  // rounds down to 944444, so the stored time is 1699999200 and the 800.5 seconds since then count
  // towards the next refill.
  EXPECT_EQ(run.data.lastTimeRefilled[R::Energy], std::floor(kNow / 1800) * 1800);
  EXPECT_EQ(run.data.lastTimeRefilled[R::Key], std::floor(kNow / 10800) * 10800);
  EXPECT_EQ(run.updates, 2);
}

TEST(RefillTest, CreditsWholePeriodsUpToMaxAndKeepsTheRemainder) {
  struct Case {
    const char* name;
    double energy;
    double secondsSinceRefill;
    double energyAfter;
    double clockAdvance;  // how far lastTimeRefilled moves; -1: set to now
    int updates;
  };
  // Each whole period adds 5 energy up to 30, and the stored time moves by whole periods so the
  // remainder is not lost: 3700 seconds give two periods, and 100 seconds stay. At or above the
  // maximum it jumps to now instead, so time spent full earns nothing later, and a surplus such as
  // 31 is not cut.
  const Case cases[] = {
      {"two periods, capped by max", 25, 3700, 30, 3600, 1},
      {"one period short by a second", 10, 1799, 10, 0, 0},
      {"exactly one period", 10, 1800, 15, 1800, 1},
      {"three periods", 10, 3 * 1800 + 5, 25, 3 * 1800, 1},
      {"above max after a reward", 31, 99999, 31, -1, 0},
      {"exactly at max", 30, 5000, 30, -1, 0},
      {"negative after an overspend", -2, 1800, 3, 1800, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RefillRun run;
    run.data[R::Energy] = c.energy;
    const double last = kNow - c.secondsSinceRefill;
    run.data.lastTimeRefilled[R::Energy] = last;
    // The Key refill is left out because it would add an update of its own to the count.
    RefillTable energyOnly;
    energyOnly.Set(R::Energy, *PlayerResourcesConfig::DefaultRefills().Find(R::Energy));
    run.Check(energyOnly, kNow);
    EXPECT_EQ(run.data[R::Energy], c.energyAfter);
    EXPECT_EQ(run.data.lastTimeRefilled[R::Energy], c.clockAdvance < 0 ? kNow : last + c.clockAdvance);
    EXPECT_EQ(run.updates, c.updates);
  }
}

// A check that comes too early must not touch the stored time: 1799 seconds give nothing, and one
// second later the full 1800 are there. Resetting the time on the first check would put the refill
// off again.
TEST(RefillTest, ShortPeriodBecomesDueOnALaterCheck) {
  RefillRun run;
  RefillTable refills = PlayerResourcesConfig::DefaultRefills();
  run.data[R::Energy] = 10;
  run.data.lastTimeRefilled[R::Energy] = kNow - 1799;
  run.data[R::Key] = 2;
  run.Check(refills, kNow);
  EXPECT_EQ(run.data[R::Energy], 10);
  run.Check(refills, kNow + 1);
  EXPECT_EQ(run.data[R::Energy], 15);
  EXPECT_EQ(run.data.lastTimeRefilled[R::Energy], kNow + 1);
}

TEST(RefillTest, PeriodOfZeroOrLessIsIgnoredAndReported) {
  // NaN is a case of its own, since it fails every ordered comparison and a test for period <= 0
  // alone would let it through.
  for (double period : {0.0, -60.0, std::nan("")}) {
    SCOPED_TRACE(period);
    RefillRun run;
    RefillTable refills;
    refills.Set(R::Gold, AutoRefillResourceConfig(100, period, 5));
    refills.Set(R::Energy, AutoRefillResourceConfig(30, 1800, 5));
    run.data[R::Gold] = 7;
    run.Check(refills, kNow);
    EXPECT_EQ(run.data[R::Gold], 7);
    EXPECT_FALSE(run.data.lastTimeRefilled.ContainsKey(R::Gold));
    EXPECT_EQ(run.bad, std::vector<ResourceId>{R::Gold});
    // The other refills still work.
    EXPECT_EQ(run.data[R::Energy], 30);
    // JSON has no NaN, so a bad number could end up in the document as either word.
    const std::string saved = ToJsonText(run.data);
    EXPECT_EQ(saved.find("nan"), std::string::npos);
    EXPECT_EQ(saved.find("null"), std::string::npos);
  }
}

TEST(PlayerResourcesConfigTest, DefaultsAndJsonShape) {
  const PlayerResourcesConfig config;
  ASSERT_EQ(config.refills.Keys(), (std::vector<ResourceId>{R::Energy, R::Key}));
  EXPECT_EQ(*config.refills.Find(R::Energy), AutoRefillResourceConfig(30, 1800, 5));
  EXPECT_EQ(*config.refills.Find(R::Key), AutoRefillResourceConfig(2, 10800, 1));
  const AutoRefillResourceConfig fresh;
  EXPECT_EQ(fresh, AutoRefillResourceConfig(0, 1800, 1));

  // A file's refills replace the built-in table entirely; missing members keep their defaults.
  const auto read = FromJsonText<PlayerResourcesConfig>(R"({"refills": {"Gem": {"max": 3}}})");
  ASSERT_EQ(read.refills.Keys(), std::vector<ResourceId>{R::Gem});
  EXPECT_EQ(*read.refills.Find(R::Gem), AutoRefillResourceConfig(3, 1800, 1));

  PlayerResourcesData data;
  data[R::Gold] = 100;
  data.lastTimeRefilled[R::Energy] = 1800;
  EXPECT_EQ(ToJson(data), Json::parse(R"({"resources": {"Gold": 100.0}, "lastTimeRefilled": {"Energy": 1800.0}})"));
}

// ---- The module's operations ----

class PlayerResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A configuration document left by an earlier test gets the built-in refills.
    if (auto config = PlayerResources::Config()) config->refills = PlayerResourcesConfig::DefaultRefills();
    // Routes set by a test refer to its local lists, so they must be gone before the next one
    // starts.
    RewardCollector::ClearRoutes();
    engine::Clock::Set(kNow);
    Record(PlayerResources::MSG_RESOURCE_UPDATE, "update");
    Record(PlayerResources::MSG_GOT_REWARD, "reward");
    Record(RewardMessages::MSG_GLOBAL_UPDATE, "global");
    // Picks keep their payload as well as their place in the order. The any_cast throws if the
    // message carries another type.
    Rx::Subscribe(RewardMessages::MSG_PICK_RESOURCES, [this](const std::any& data) {
      picks.push_back(std::any_cast<PickResource>(data));
      events.push_back("pick");
    });
  }
  void Record(const MessageKey& key, std::string name) {
    Rx::Subscribe(key, [this, name](const std::any&) { events.push_back(name); });
  }
  int Count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }
  Table& Balances() { return PlayerResources::Data().resources; }

  std::vector<std::string> events;
  std::vector<PickResource> picks;
};

TEST_F(PlayerResourcesTest, SpendDoesNotCheckButNeverLeavesANegativeBalance) {
  Balances()[R::Energy] = 3;
  // 3 - 5 would be -2; the balance stops at 0 and the spend still goes through, so a caller that
  // must not overspend has to ask IsEnough first.
  PlayerResources::SpendResources({{R::Energy, 5}});
  EXPECT_EQ(Balances()[R::Energy], 0) << "the profile's reader would refuse a negative balance";
  EXPECT_EQ(events, std::vector<std::string>{"update"});
}

// What the balances' writers leave must be what the profile's reader takes:
// a saved balance is never refused or changed at the next start.
TEST_F(PlayerResourcesTest, EveryWriterKeepsBalancesWithinWhatTheReaderTakes) {
  struct Case {
    const char* what;
    double before;
    Table change;
    bool spend;
    double after;
  };
  const double top = InputLimits::kMaxMagnitude;
  // Both limits hold for both operations: a negative reward stops at 0 and a negative price stops
  // at the top. In the first case 999999999999900 + 600 passes the limit and is stored as the
  // limit.
  const Case cases[] = {
      {"a win on a balance near the top", 999999999999900, {{R::Gold, 600}}, false, top},
      {"a reward past the top", 5, {{R::Gold, 1e300}}, false, top},
      {"a negative reward", 100, {{R::Gold, -1e15}}, false, 0},
      {"a spend past the balance", 3, {{R::Gold, 5}}, true, 0},
      {"a negative price", top - 1, {{R::Gold, -10}}, true, top},
  };
  for (const Case& c : cases) {
    Balances().Set(R::Gold, c.before);
    if (c.spend)
      PlayerResources::SpendResources(c.change);
    else
      PlayerResources::AddResources(c.change);
    EXPECT_EQ(Balances()[R::Gold], c.after) << c.what;
    // The round trip has to give the same number without a warning, because a reader that
    // corrected the value would report it here.
    std::vector<std::string> warnings;
    auto read = FromJsonText<PlayerResourcesData>(ToJsonText(PlayerResources::Data()), ComposeSerializerSettings(),
                                                  &warnings);
    EXPECT_EQ(read.resources[R::Gold], c.after) << c.what << ": read back the same";
    EXPECT_TRUE(warnings.empty()) << c.what << ": " << (warnings.empty() ? "" : warnings[0]);
  }
}

TEST(PlayerResourcesData, ANegativeBalanceReadFromAProfileIsSetToZeroAndSaid) {
  std::vector<std::string> warnings;
  auto read = FromJsonText<PlayerResourcesData>(R"({"resources": {"Gold": -5, "Energy": -1e15, "Gem": 7}})",
                                                ComposeSerializerSettings(), &warnings);
  EXPECT_EQ(read.resources, (Table{{R::Gold, 0}, {R::Energy, 0}, {R::Gem, 7}}));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "resources.Gold: a negative balance -5 set to 0");
}

// Time is stored like other resources when added, but a spend leaves it out of the new balances
// even if the price names only Gold.
TEST_F(PlayerResourcesTest, AddKeepsTimeUntilTheNextSpend) {
  PlayerResources::AddResources({{R::Gold, 10}, {R::Time, 4}});
  EXPECT_EQ(Balances(), (Table{{R::Gold, 10}, {R::Time, 4}}));
  PlayerResources::SpendResources({{R::Gold, 1}});
  EXPECT_EQ(Balances(), (Table{{R::Gold, 9}}));
  EXPECT_EQ(Count("update"), 2);
}

// Time is not compared, so 100 of it is met with none in hand. Asking about a missing resource
// writes a 0 entry into the live balances, and does so without a message.
TEST_F(PlayerResourcesTest, IsEnoughAddsMissingBalancesWithZero) {
  Balances()[R::Gold] = 50;
  EXPECT_TRUE(PlayerResources::IsEnough({{R::Gold, 50}, {R::Time, 100}}));
  EXPECT_FALSE(PlayerResources::IsEnough({{R::Gem, 1}}));
  EXPECT_TRUE(Balances().ContainsKey(R::Gem));
  EXPECT_TRUE(events.empty());
}

TEST_F(PlayerResourcesTest, RewardPicksAtTheOriginThenAnnounces) {
  PlayerResources::Reward({R::Gold, 100});
  EXPECT_EQ(Balances()[R::Gold], 100);
  // Listeners hear of the changed balance before the icon flies, and the reward message closes the
  // sequence. With no position given, the pick uses the zero vector and the UI type.
  EXPECT_EQ(events, (std::vector<std::string>{"update", "pick", "reward"}));
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].entity, R::Gold);
  EXPECT_EQ(picks[0].value, 100);
  EXPECT_EQ(picks[0].position, engine::Vec3{});
  EXPECT_EQ(picks[0].type, PickResourceType::UI);
}

TEST_F(PlayerResourcesTest, PickResourcesFliesOneIconPerResource) {
  PlayerResources::PickResources({{R::BattlePoints, 3}, {R::Gold, 7}}, engine::Vec3{1, 0, 4}, PickResourceType::World);
  // One update covers the whole table, and no reward message follows, unlike in Reward.
  EXPECT_EQ(events, (std::vector<std::string>{"update", "pick", "pick"}));
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[1].entity, R::Gold);
  EXPECT_EQ(picks[1].value, 7);
  EXPECT_EQ(picks[1].position, (engine::Vec3{1, 0, 4}));
  EXPECT_EQ(picks[1].type, PickResourceType::World);
}

TEST_F(PlayerResourcesTest, CheckRefillsUsesTheWallClock) {
  Balances()[R::Energy] = 25;
  PlayerResources::Data().lastTimeRefilled[R::Energy] = kNow - 3700;
  Balances()[R::Key] = 2;
  PlayerResources::CheckRefills();
  EXPECT_EQ(Balances()[R::Energy], 30);
  // 3700 - 3600 leaves 100 seconds. The full Key balance only has its time set to now, so a single
  // update is sent.
  EXPECT_EQ(PlayerResources::Data().lastTimeRefilled[R::Energy], kNow - 100);
  EXPECT_EQ(PlayerResources::Data().lastTimeRefilled[R::Key], kNow);
  EXPECT_EQ(Count("update"), 1);
}

// ---- Reward routing ----

TEST_F(PlayerResourcesTest, ChestsOpenOnceWhateverTheCount) {
  std::vector<ResourceId> opened;
  // A route pairs a test for the id with a handler. When the test accepts, the handler takes the
  // place of the balance change, and the count of 3 is not passed on.
  RewardCollector::SetChestRoute({[](ResourceId id) { return id == R::SmallChest; },
                                  [&](ResourceId id) { opened.push_back(id); }});
  RewardCollector::TakeReward({R::SmallChest, 3});
  EXPECT_EQ(opened, std::vector<ResourceId>{R::SmallChest});
  EXPECT_FALSE(Balances().ContainsKey(R::SmallChest));
  EXPECT_EQ(events, std::vector<std::string>{"global"});
}

TEST_F(PlayerResourcesTest, UnitsAndSpellsAreUnlocked) {
  std::vector<ResourceId> unlocked;
  RewardCollector::SetUnitRoute({[](ResourceId id) { return id == R::Archer || id == R::Heal; },
                                 [&](ResourceId id) { unlocked.push_back(id); }});
  RewardCollector::TakeReward(std::vector<ContentObject<ResourceId>>{{R::Archer, 5}, {R::Heal, 1}, {R::Skeleton, 2}});
  EXPECT_EQ(unlocked, (std::vector<ResourceId>{R::Archer, R::Heal}));
  // Not in the player's collection: counted as cards like any plain resource.
  EXPECT_EQ(Balances()[R::Skeleton], 2);
  EXPECT_FALSE(Balances().ContainsKey(R::Archer));
}

TEST_F(PlayerResourcesTest, ListOfPlainResources) {
  RewardCollector::TakeReward(std::vector<ContentObject<ResourceId>>{{R::Gold, 10}, {R::Gem, 2}, {R::Gold, 5}});
  EXPECT_EQ(Balances(), (Table{{R::Gold, 15}, {R::Gem, 2}}));
  // Each of the three entries sends its own messages and the list adds one more global update at
  // the end: 3 + 1 = 4. The repeated Gold is rewarded twice, 10 + 5, not merged first.
  EXPECT_EQ(Count("global"), 4);
  EXPECT_EQ(Count("reward"), 3);
  EXPECT_EQ(events.back(), "global");
}

TEST_F(PlayerResourcesTest, WithoutRoutesEverythingIsABalance) {
  RewardCollector::TakeReward({R::SmallChest, 1});
  EXPECT_EQ(Balances()[R::SmallChest], 1);
}

}  // namespace
}  // namespace drumfield

/*
 * Checks the glory track from plain data up to a running game: the built-in entries and their
 * stored reward keys first, then claiming, focus and saving. A claim depends on the Glory balance
 * and on the set of taken keys, so tests set these two and read the outcome back from the track's
 * data. The started-game tests rely on the fixture loading the modules and diverting chests into a
 * list.
 */
#include "src/economy/glory_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/framework/documents/documents_fixture.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

using R = ResourceId;
using Item = ContentObject<ResourceId>;

const GloryPathSet& DefaultSet() {
  static const GloryPathSet set = GloryPathConfig::DefaultSets().at(0);
  return set;
}

TEST(GloryPathConfigTest, DefaultTrackRepeatsTenEntriesTenTimes) {
  const auto& entries = DefaultSet().entries;
  ASSERT_EQ(entries.size(), 100u);
  const std::vector<double> firstStarts = {0, 5, 10, 20, 30, 40, 50, 65, 80, 100};
  for (size_t i = 0; i < entries.size(); ++i) {
    // The integer division i / 10 gives the round and i % 10 the place in it: entry 13 starts at
    // 20 + 120 * 1 = 140. Rewards repeat unscaled in later rounds.
    EXPECT_EQ(entries[i].start, firstStarts[i % 10] + 120.0 * double(i / 10)) << i;
    EXPECT_EQ(entries[i].free, entries[i % 10].free);
    EXPECT_EQ(entries[i].premium, entries[i % 10].premium);
  }
  EXPECT_EQ(entries.back().Target(), 1200);
  EXPECT_EQ(entries[8].free, Item(R::RareChest, 1));
  EXPECT_EQ(entries[8].premium, Item(R::LegendaryChest, 1));
  EXPECT_EQ(GloryPathConfig{}.setLifetime, 604800);
}

// A key reads start, length, claimed reward with its count, then the free reward with its count,
// so the premium key of entry 1 ends in Gold_100 although it pays 500. With another format the
// keys in saved profiles would no longer match, and claimed rewards could be claimed again.
TEST(GloryPathConfigTest, RewardKeysKeepTheirStoredForm) {
  const auto& e = DefaultSet().entries;
  struct Case {
    size_t entry;
    bool premium;
    const char* key;
  };
  const Case cases[] = {
      {0, false, "0_5_[SmallChest]x1_SmallChest_1"},
      {0, true, "0_5_[BigChest]x1_SmallChest_1"},
      {1, true, "5_5_[Gold]x500_Gold_100"},
      {13, false, "140_10_[Energy]x10_Energy_10"},
      {99, true, "1180_20_[Gem]x10_Gold_100"},
  };
  for (const auto& c : cases) EXPECT_EQ(e[c.entry].GetHash(c.premium), c.key);
}

// The module on a live profile: glory in the balances, chests caught on
// their way out.
class GloryPathTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    Start();
  }
  void TearDown() override {
    // The chest route holds a pointer to this fixture, so it has to go before the fixture does.
    RewardCollector::ClearRoutes();
    DocumentsFixture::TearDown();
  }
  // Tests call this a second time to act out a restart on the saved profile; the chest list is not
  // emptied in between.
  void Start() {
    StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
               ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<GloryPath>()});
    RewardCollector::SetChestRoute({[](ResourceId id) { return id == R::SmallChest || id == R::BigChest; },
                                    [this](ResourceId id) { chests.push_back(id); }});
  }
  static GloryPathData& Path() { return GloryPath::Data(); }
  static void SetGlory(double glory) { PlayerResources::Data()[R::Glory] = glory; }
  static const GloryPathEntry& Entry(size_t i) { return Path().currentSet.entries.at(i); }
  // The header's count text.
  static std::string Brief() {
    // Both numbers count from the start of the focused entry, so the first can exceed the second:
    // with 25 glory and focus on 5 to 10 the text is (25 - 5)/(10 - 5), or 20/5.
    const double g = GloryPathData::Glory(), b = Path().GetMilestoneStart(), n = Path().GetNextMilestone();
    return Formats::General(g - b) + "/" + Formats::General(n - b);
  }

  std::vector<ResourceId> chests;
};

TEST_F(GloryPathTest, TheDrawnSetHasItsStartsAndLifetime) {
  EXPECT_EQ(Path().currentSet.entries, DefaultSet().entries);
  EXPECT_EQ(Path().currentSet.activeTill, 1700000000 + 604800);
  EXPECT_TRUE(Path().taken.empty());
}

TEST_F(GloryPathTest, FocusClaimsAndSnapFollowTheGlory) {
  struct Case {
    double glory;
    std::vector<std::string> taken;
    const char* brief;
    double firstUntaken;
    double snap;
  };
  // An entry opens at its target, not its start, so 5 glory opens entry 0. Focus stays until both
  // rewards are taken, while FirstUntaken looks at the free one alone: with 7 glory and only the
  // free key taken it gives -1, yet the text still reads 7/5.
  const Case cases[] = {
      {0, {}, "0/5", -1, 0},
      {4.5, {}, "4.5/5", -1, 0},
      {5, {}, "5/5", 0, 0},
      {7, {}, "7/5", 0, 0},
      {7, {"0_5_[SmallChest]x1_SmallChest_1"}, "7/5", -1, 0},
      {7, {"0_5_[SmallChest]x1_SmallChest_1", "0_5_[BigChest]x1_SmallChest_1"}, "2/5", -1, 0},
      {25, {"0_5_[SmallChest]x1_SmallChest_1", "0_5_[BigChest]x1_SmallChest_1"}, "20/5", 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glory);
    SCOPED_TRACE(c.taken.size());
    SetGlory(c.glory);
    Path().taken = {c.taken.begin(), c.taken.end()};
    EXPECT_EQ(Brief(), c.brief);
    EXPECT_EQ(Path().FirstUntaken(), c.firstUntaken);
    EXPECT_EQ(Path().SnapStart(), c.snap);
    EXPECT_EQ(Path().IsUnlocked(Entry(0), false), c.glory >= 5);
    EXPECT_TRUE(Path().DoesSetHaveNextPoint());
  }
}

TEST_F(GloryPathTest, ClaimingStoresTheKeyAndHandsOutTheReward) {
  SetGlory(7);
  Path().TakeReward(Entry(0), false);
  EXPECT_TRUE(Path().IsTaken("0_5_[SmallChest]x1_SmallChest_1"));
  EXPECT_EQ(chests, std::vector<ResourceId>{R::SmallChest});
  EXPECT_FALSE(Path().IsClaimable(Entry(0), false));
  EXPECT_TRUE(Path().IsClaimable(Entry(0), true));

  SetGlory(10);
  Path().TakeReward(Entry(1), true);
  EXPECT_EQ(PlayerResources::Data()[R::Gold], 500);
  EXPECT_TRUE(Path().IsTaken("5_5_[Gold]x500_Gold_100"));
}

TEST_F(GloryPathTest, AFinishedTrackHasNoFocusAndSnapsToItsLastEntry) {
  SetGlory(1250);
  // Both keys go in because one untaken reward would keep an entry in focus.
  for (const auto& e : Path().currentSet.entries) Path().taken.insert({e.GetFreeHash(), e.GetPremiumHash()});
  EXPECT_FALSE(Path().DoesSetHaveNextPoint());
  EXPECT_EQ(Path().FocusEntry(), nullptr);
  EXPECT_EQ(Path().SnapStart(), 1180);
  EXPECT_EQ(Path().FirstUntaken(), -1);
}

TEST_F(GloryPathTest, ClaimedRewardsStayClaimedAfterARestart) {
  SetGlory(12);
  Path().TakeReward(Entry(0), false);
  Path().TakeReward(Entry(1), true);
  LocalProfile::SaveProfile();
  Start();
  EXPECT_EQ(GloryPathData::Glory(), 12);
  EXPECT_EQ(Path().taken, (std::set<std::string>{"0_5_[SmallChest]x1_SmallChest_1", "5_5_[Gold]x500_Gold_100"}));
  EXPECT_TRUE(Path().IsClaimable(Entry(0), true));
  // 12 glory is past the target of 10, so only the restored key can block this claim.
  EXPECT_FALSE(Path().IsClaimable(Entry(1), true));
}

TEST_F(GloryPathTest, AProfileFromAnotherProgramKeepsEveryKey) {
  const std::vector<std::string> keys = {"0_5_[SmallChest]x1_SmallChest_1", "0_5_[BigChest]x1_SmallChest_1",
                                         "5_5_[Gold]x500_Gold_100", "999_1_[Scroll]x3_Scroll_3"};
  std::string list;
  for (const auto& k : keys) list += (list.empty() ? "\"" : ", \"") + k + "\"";
  // The stored set has no entries and the last key matches nothing on the track; the start
  // replaces the set but must carry all four keys over.
  WriteFile("profile.json", R"({"modules": {"GloryPathData": {"$type": "GloryPathData, Drumfield",
      "currentSet": {"activeTill": 5, "entries": []}, "taken": [)" + list + "]}}}");
  Start();
  EXPECT_EQ(Path().taken, (std::set<std::string>(keys.begin(), keys.end())));
  EXPECT_EQ(Path().currentSet.entries.size(), 100u) << "the set is drawn afresh at every start";
  LocalProfile::SaveProfile();
  const Json saved = Json::parse(ReadFile("profile.json"))["modules"]["GloryPathData"]["taken"];
  EXPECT_EQ(saved.get<std::set<std::string>>(), (std::set<std::string>(keys.begin(), keys.end())));
}

TEST_F(GloryPathTest, AConfigurationWithoutSetsFallsBackToTheBuiltInTrack) {
  GloryPath::Config()->sets.clear();
  GloryPath::ActualizeSet();
  // The set drawn in SetUp has 100 entries too, so the log line is what shows that the fallback
  // ran.
  EXPECT_EQ(Path().currentSet.entries.size(), 100u);
  EXPECT_TRUE(Logged("no sets"));
}

}  // namespace
}  // namespace drumfield

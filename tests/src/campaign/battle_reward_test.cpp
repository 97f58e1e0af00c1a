/*
 * Checks how a battle's reward is worked out and how it is paid. BattleReward::For computes from
 * the full reward and the outcome, so a table of cases covers it; Credit changes the shared
 * profile, so its tests load a profile first and watch the open-chest messages, the statistics and
 * the save lines in the log. Chests that Credit opens also stay in a list for the next lobby,
 * which has to be emptied after each test.
 */
#include "src/campaign/battle_reward.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/documents_fixture.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

// A defeat pays a whole tenth, rounded down, and leaves out a line that comes to less than one:
// 150 gold gives 15, 12 archers give 1 and 19 gold gives 1, while 5 gems and 9.9 gold vanish
// instead of staying as zero entries.
TEST(BattleReward, AVictoryPaysAllAndADefeatATenthOfTheLargerItems) {
  using Reward = std::vector<ContentObject<ResourceId>>;
  struct Case {
    const char* name;
    Reward full;
    bool won;
    Reward paid;
  };
  const Case cases[] = {
      {"victory", {{ResourceId::Gold, 150}, {ResourceId::Archer, 3}}, true,
       {{ResourceId::Gold, 150}, {ResourceId::Archer, 3}}},
      {"defeat", {{ResourceId::Gold, 150}, {ResourceId::Gem, 5}, {ResourceId::Archer, 12}}, false,
       {{ResourceId::Gold, 15}, {ResourceId::Archer, 1}}},
      {"defeat just above ten", {{ResourceId::Gold, 19}}, false, {{ResourceId::Gold, 1}}},
      {"defeat below ten by a fraction", {{ResourceId::Gold, 9.9}}, false, {}},
      {"empty", {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BattleReward::For(c.full, c.won), c.paid);
  }
}

class BattleRewardCredit : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    LocalProfile::LoadLocalProfile();
    Statistics::Register(StatisticsType::OpenChest, 1);  // past the starter chest
    opened_ = Rx::Subscribe(Chests::MSG_OPEN_CHEST, [this](const std::any&) { ++chests; });
  }
  void TearDown() override {
    // The chests opened away from a lobby wait for the next one, in the next test.
    BattleReward::TakeChestsToShow();
    UnshownRewards::Clear();
    DocumentsFixture::TearDown();
  }
  // rfind with position 0 can match at the start of the line alone, which makes it a prefix test.
  int Saves() const {
    return int(std::count_if(log_.begin(), log_.end(),
                             [](const std::string& line) { return line.rfind("Saved local profile", 0) == 0; }));
  }
  int chests = 0;
  RxListenerPtr opened_;
};

// A world's reward of a billion chests once opened and saved one at a time
// for minutes, and a count past the int range was undefined.
TEST_F(BattleRewardCredit, AHugeChestCountOpensAtMostTheLimitWithOneSaveForAll) {
  // 1e9 still fits an int, 3e9 does not, and 1e300 is past 64-bit integers too, so the limit has
  // to apply before the count is converted.
  for (double count : {1e9, 3e9, 1e300}) {
    SCOPED_TRACE(count);
    chests = 0;
    log_.clear();
    // The statistic keeps growing from one count to the next, so the difference is compared.
    const double before = Statistics::Get(StatisticsType::OpenChest);
    BattleReward::Credit({{ResourceId::SmallChest, count}, {ResourceId::Gold, 10}});
    EXPECT_EQ(chests, InputLimits::kMaxChestsPerReward);
    EXPECT_EQ(Statistics::Get(StatisticsType::OpenChest) - before, InputLimits::kMaxChestsPerReward);
    EXPECT_LE(Saves(), 2) << "the chests together, then the reward";
  }
  chests = 0;
  // 2.7 is cut to 2 and -4 counts as 0; the negative line does not take chests away from the other
  // one.
  BattleReward::Credit({{ResourceId::SmallChest, 2.7}, {ResourceId::SmallChest, -4}});
  EXPECT_EQ(chests, 2) << "whole chests only, none for a negative count";
}

}  // namespace
}  // namespace drumfield

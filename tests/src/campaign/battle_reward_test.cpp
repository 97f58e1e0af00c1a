#include "src/campaign/battle_reward.h"

#include <gtest/gtest.h>

#include <vector>

namespace drumfield {
namespace {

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

}  // namespace
}  // namespace drumfield

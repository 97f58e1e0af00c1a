#include "src/campaign/victory_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;
using VictoryPopupTest = BattleResultTest;

TEST_F(VictoryPopupTest, VictoryConquersAtOnceAndDoubledRewardIsClaimedOnTheWayHome) {
  ads.rewardedReady = true;
  StartBattle();
  RunFor(1.1f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
  VictoryPopup& popup = ResultPopup();
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.contains(Int2{3, 1}));
  EXPECT_EQ(WorldMap::Data().totalConquered, 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), 1);
  EXPECT_EQ(popup.list->children().size(), 2u);
  ASSERT_TRUE(DoubleShown(popup));

  popup.Double();
  Frames(2, kFrame);
  EXPECT_TRUE(popup.doubled);
  EXPECT_EQ(popup.reward,
            (std::vector<ContentObject<ResourceId>>{{ResourceId::Gold, 300}, {ResourceId::Archer, 6}}));
  EXPECT_FALSE(DoubleShown(popup));

  popup.Claim();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 310);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 6);
  RunFor(0.5f, kFrame);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "lobby");
  EXPECT_EQ(World::Instance(), nullptr);
}

TEST_F(VictoryPopupTest, AnAdvertisementNotWatchedLeavesTheRewardAndTheButton) {
  ads.rewardedReady = true;
  ads.watched = false;
  StartBattle();
  RunFor(1.1f, kFrame);
  VictoryPopup& popup = ResultPopup();
  popup.Double();
  Frames(2, kFrame);
  EXPECT_FALSE(popup.doubled);
  EXPECT_EQ(popup.reward[0].count, 150);
  EXPECT_TRUE(DoubleShown(popup));
}

TEST_F(VictoryPopupTest, DefeatPaysATenthNeverOffersDoublingAndConquersNothing) {
  Campaign().currentReward = {{ResourceId::Gold, 150}, {ResourceId::Gem, 5}};
  ads.rewardedReady = false;
  World& world = StartBattle();
  FarEnemy(world);
  RunFor(1.2f, kFrame);
  KillLeader(world);
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kDefeatName);
  VictoryPopup& popup = ResultPopup();
  EXPECT_FALSE(DoubleShown(popup));
  EXPECT_EQ(popup.reward, (std::vector<ContentObject<ResourceId>>{{ResourceId::Gold, 15}}));
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.empty());
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 1);
  popup.Claim();
  popup.Claim();  // a second tap before the lobby loads pays nothing more
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 25);
}

TEST_F(VictoryPopupTest, TheBaseRewardIsPaidWithTheConquestAndClaimAddsOnlyTheDoublingBonusOnce) {
  ads.rewardedReady = true;
  StartBattle();
  RunFor(1.1f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
  VictoryPopup& popup = ResultPopup();
  // Leaving the game on this screen must not lose what the conquest paid.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 160);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 3);

  popup.Double();
  Frames(2, kFrame);
  ASSERT_TRUE(popup.doubled);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 160) << "the bonus waits for the claim";
  popup.Double();  // the button is gone; a late second advertisement changes nothing
  Frames(2, kFrame);
  EXPECT_EQ(popup.reward[0].count, 300);

  popup.Claim();
  popup.Claim();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 310);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 6);
}

TEST_F(VictoryPopupTest, ClaimingWithoutDoublingPaysNothingMore) {
  ads.rewardedReady = false;
  StartBattle();
  RunFor(1.1f, kFrame);
  VictoryPopup& popup = ResultPopup();
  EXPECT_FALSE(DoubleShown(popup));
  popup.Claim();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 160);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 3);
}

}  // namespace
}  // namespace drumfield::testing

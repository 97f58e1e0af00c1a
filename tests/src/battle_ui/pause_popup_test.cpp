/*
 * Checks the pause popup as opened by the back key in a running battle: it can be resumed, it
 * stays away once a result is showing, and retreating from it reaches the lobby with no win, loss
 * or conquest recorded.
 */
#include "src/battle_ui/pause_popup.h"

#include <gtest/gtest.h>

#include "src/battle_ui/pause_key.h"
#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

using PausePopupTest = BattleResultTest;

TEST_F(PausePopupTest, BackKeyPausesButNeverOverAResult) {
  World& world = StartBattle();
  FarEnemy(world);
  PressKey(PauseKey::kKey);
  EXPECT_EQ(OpenPopup(), PausePopup::kName);
  PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<PausePopup>()->Resume();
  RunFor(1, kFrame);
  ASSERT_EQ(OpenPopup(), "");

  KillLeader(world);
  // With no rewarded advertisement ready, the leader's death leads to the defeat popup instead of
  // a revive offer.
  ads.rewardedReady = false;
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kDefeatName);
  PressKey(PauseKey::kKey);
  EXPECT_EQ(OpenPopup(), VictoryPopup::kDefeatName);
  EXPECT_EQ(OpenPopupCount(), 1u);
}

TEST_F(PausePopupTest, RetreatLeavesForTheLobbyWithoutAnyResult) {
  World& world = StartBattle();
  FarEnemy(world);
  PressKey(PauseKey::kKey);
  PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<PausePopup>()->Retreat();
  RunFor(0.5f, kFrame);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "lobby");
  EXPECT_EQ(Statistics::Get(StatisticsType::Win) + Statistics::Get(StatisticsType::Lose), 0);
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.empty());
}

}  // namespace
}  // namespace drumfield::testing

/*
 * Tests how the lobby reacts to glory: the marks it counts for rewards that can be claimed, and
 * the redraw of the header slot when a reward is handed out. The fixture starts an empty game,
 * puts a Lobby on a canvas, gives it a node whose redraws are counted, and steps two frames before
 * the test body runs.
 */
#include <gtest/gtest.h>

#include "support/game_state.h"

#include <any>
#include <string>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_map.h"
#include "src/economy/glory_path.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/tutorial/attention.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using R = ResourceId;

// Counts the redraws of the header's summary slot.
struct BriefRedraws : Common {
  int count = 0;
  void Populate() override { ++count; }
  using Common::Populate;
};

class LobbyGloryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartEmptyGame();
    GloryPath::ActualizeSet();
    engine::Node* canvas = Widgets::MakeCanvas("Canvas");
    lobby = canvas->AddBehaviour<Lobby>();
    brief = Widgets::MakeNode("BriefGloryPath", canvas)->AddBehaviour<BriefRedraws>();
    lobby->briefGloryPath = brief->node();
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 60);
  }

  Lobby* lobby = nullptr;
  BriefRedraws* brief = nullptr;
};

TEST_F(LobbyGloryTest, ClaimableGloryRewardsAreMarkedOnTheRewardsButton) {
  struct Case {
    double glory;
    bool freeTaken;
    int marks;
  };
  // At 5 glory two rewards can be claimed, one free and one premium, so taking the free one leaves
  // 1. At 12 the total is 3 while glorypath.0.premium still counts 1, so the other two marks come
  // from elsewhere on the path.
  const Case cases[] = {{0, false, 0}, {4, false, 0}, {5, false, 2}, {5, true, 1}, {12, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glory);
    PlayerResources::Data()[R::Glory] = c.glory;
    GloryPath::Data().taken.clear();
    if (c.freeTaken) GloryPath::Data().taken.insert("0_5_[SmallChest]x1_SmallChest_1");
    lobby->UpdateAttentions();
    EXPECT_EQ(Attention::CheckAttention("glorypath").totalCount, c.marks);
    EXPECT_EQ(Attention::CheckAttention("glorypath.0.premium").totalCount, c.glory >= 5 ? 1 : 0);
  }
}

TEST_F(LobbyGloryTest, RewardsHandedOutAnywhereRedrawTheHeader) {
  // The frames in SetUp may already have redrawn the slot, so the check is against this count and
  // not zero.
  const int before = brief->count;
  RewardCollector::TakeReward(ContentObject<ResourceId>(R::Gold, 10));
  EXPECT_GT(brief->count, before);
}

}  // namespace
}  // namespace drumfield

/*
 * Checks how picked-up resources reach their on-screen counters and how a chest popup gives out
 * its items tap by tap. The resource tests build a bar, pick or hold back resources, and step
 * frames until the shown number meets the profile's. The chest tests reuse that fixture, open the
 * popup through the popup manager and tap between timed waits. UnshownRewards is shared static
 * state, so it is cleared both before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/documents/local_profile.h"
#include "src/ui/rewards/chest_popup.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/rewards/resource_flyer.h"
#include "src/ui/rewards/reward_widgets.h"
#include "ui_fixture.h"

namespace drumfield {
namespace {

using R = ResourceId;

class RewardViewsTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UnshownRewards::Clear();
  }
  void TearDown() override {
    UnshownRewards::Clear();
    UiTest::TearDown();
  }
  ResourceBar* Bar(ResourceId id) {
    ResourceBar* bar = RewardWidgets::MakeResourceBar(canvas, "Bar", id, {300, 96});
    Frames(2);
    return bar;
  }
  int Flyers() {
    std::vector<ResourceFlyer*> all;
    canvas->CollectBehavioursInChildren(all);
    return int(all.size());
  }
  std::vector<int64_t> Shares() {
    std::vector<ResourceFlyer*> all;
    canvas->CollectBehavioursInChildren(all);
    std::vector<int64_t> shares;
    for (auto* f : all) shares.push_back(f->model()->count);
    return shares;
  }
  static void Pick(ResourceId id, double value) {
    PlayerResources::PickResources({{id, value}}, engine::Vec3{}, PickResourceType::UI);
  }
};

TEST_F(RewardViewsTest, PickUpsLaunchFlyersThatCarryTheirShare) {
  struct Case {
    double picked;
    int flyers;
    int64_t share;
  };
  // 120 picked gives 50 flyers of 2, which is 100, so 20 travel with no flyer. Half a unit
  // launches none, yet the bar must still reach the true value.
  const Case cases[] = {{7, 7, 1}, {120, 50, 2}, {0.5, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked);
    ResourceBar* bar = Bar(R::Gold);
    // The balance grows from case to case, so the bounds below are relative to what the new bar
    // already shows.
    const double before = bar->prevValue;
    Pick(R::Gold, c.picked);
    EXPECT_EQ(Flyers(), c.flyers);
    EXPECT_EQ(bar->flyed, c.flyers);
    for (int64_t share : Shares()) EXPECT_EQ(share, c.share);
    if (c.flyers > 0) {
      Frames(1);
      // Only arrivals move the number while flyers are under way.
      EXPECT_LE(bar->prevValue, before + double(c.share * c.flyers));
      // For 7 picked the bound above equals the full amount, so this strict one proves that the
      // number has not jumped ahead.
      EXPECT_LT(bar->prevValue, before + c.picked);
    }
    RunFor(2.5f);
    EXPECT_EQ(Flyers(), 0);
    EXPECT_EQ(bar->flyed, 0);
    EXPECT_EQ(bar->prevValue, PlayerResources::Data()[R::Gold]) << "the true value once all have arrived";
    // Without this the next case would put a second gold bar on the canvas.
    engine::Node::Destroy(bar->node());
    Frames(1);
  }
}

TEST_F(RewardViewsTest, HundredTwentyGoldShowsAHundredMoreUntilTheLastArrival) {
  ResourceBar* bar = Bar(R::Gold);
  Pick(R::Gold, 120);
  double maxShown = 0;
  while (bar->flyed > 0) {
    Frames(1);
    // Checked again after the frame, because the last arrival within it may already have raised
    // the number to 120.
    if (bar->flyed > 0) maxShown = std::max(maxShown, bar->prevValue);
  }
  EXPECT_LE(maxShown, 100);
  Frames(1);
  EXPECT_EQ(bar->prevValue, 120);
}

TEST_F(RewardViewsTest, OtherResourcesDoNotFlyToThisBar) {
  ResourceBar* bar = Bar(R::Gold);
  Pick(R::Gem, 30);
  EXPECT_EQ(Flyers(), 0);
  EXPECT_EQ(bar->flyed, 0);
}

TEST_F(RewardViewsTest, BarWithAMaximumShowsItAndItsSlider) {
  ResourceBar* bar = Bar(R::Scroll);
  // Written straight to the balance, so nothing flies and one frame is enough to show 3 of 10.
  PlayerResources::Data()[R::Scroll] = 3;
  bar->max = 10;
  Frames(1);
  EXPECT_EQ(bar->text->text(), "3/10");
  ASSERT_TRUE(bar->slider);
  EXPECT_FLOAT_EQ(bar->slider->value, 0.3f);
  EXPECT_TRUE(bar->slider->node()->activeSelf());
}

TEST_F(RewardViewsTest, HeldBackItemsAreNotShownBeforeTheyArrive) {
  ResourceBar* bar = Bar(R::Gold);
  PlayerResources::AddResources({{R::Gold, 40}});
  // Held before the next frame runs, so the bar never gets an update in which the 40 just credited
  // counts as visible.
  UnshownRewards::Hold({{R::Gold, 40}});
  Frames(2);
  EXPECT_EQ(bar->prevValue, 0);
  UnshownRewards::Show({R::Gold, 40}, {}, PickResourceType::UI);
  RunFor(2.5f);
  EXPECT_EQ(bar->prevValue, 40);
  EXPECT_EQ(PlayerResources::Data()[R::Gold], 40) << "showing credits nothing";
}

class ChestPopupTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    ChestPopup::Build(canvas);
    // The popup is built after the manager was added, so the manager gathers its holders again
    // before the popup is opened by name.
    manager->GetAllHolders();
    Frames(1);
  }
  ChestPopup* Open(const ChestConfig& chest) {
    manager->OpenPopup(ChestPopup::kName, chest);
    Frames(1);
    return manager->CurrentPopup()->node()->GetBehaviour<ChestPopup>();
  }
};

TEST_F(ChestPopupTest, TapsWhileSomethingMovesDoNothing) {
  // The index starts at -1, becomes 0 with the first accepted tap and 1 with the second. With two
  // resources the tap after that closes the popup.
  ChestPopup* popup = Open(ChestConfig(R::BigChest, {{R::Gold, 10}, {R::Gem, 2}}));
  popup->Click();
  EXPECT_EQ(popup->index, -1) << "still arriving";
  RunFor(0.8f);
  popup->Click();
  EXPECT_EQ(popup->index, 0) << "the lid opens";
  RunFor(0.5f);
  popup->Click();
  EXPECT_EQ(popup->index, 0) << "the lid is still opening";
  // Together with the 0.5 s above, 1.5 s have passed since the lid was tapped, enough for the next
  // tap to count.
  RunFor(1.0f);
  popup->Click();
  EXPECT_EQ(popup->index, 1);
  popup->Click();
  EXPECT_EQ(popup->index, 1) << "the item is still showing";
  RunFor(0.6f);
  popup->Click();
  Frames(30);
  EXPECT_TRUE(OpenNames().empty());
}

TEST_F(ChestPopupTest, EmptyChestClosesOnTheFirstTapAndCreditsNothing) {
  ChestPopup* popup = Open(ChestConfig(R::SmallChest, {}));
  RunFor(0.8f);
  popup->Click();
  Frames(30);
  EXPECT_TRUE(OpenNames().empty());
  EXPECT_TRUE(PlayerResources::Data().resources.empty() || PlayerResources::Data()[R::Gold] == 0);
}

}  // namespace
}  // namespace drumfield

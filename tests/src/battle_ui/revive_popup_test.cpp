#include "src/battle_ui/revive_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/framework/text/localization.h"
#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

// The offer in the shipped texts, so the countdown reads as the player sees it.
class RevivePopupTest : public BattleResultTest {
 protected:
  void SetUp() override {
    BattleResultTest::SetUp();
    Localization::RefreshLanguages();
    Localization::SetCurrentLanguage("en-US");
  }
  void TearDown() override {
    BattleResultTest::TearDown();
  }
};

TEST_F(RevivePopupTest, TheCountdownSaysWhatItCountsInEveryLanguage) {
  EXPECT_EQ(RevivePopup::CountText(3), "Revive? 3 s");
  EXPECT_EQ(RevivePopup::CountText(0.4f), "Revive? 0 s");
  Localization::SetCurrentLanguage("ru-RU");
  EXPECT_EQ(RevivePopup::CountText(2.6f), "Воскресить? 3 с");
}

TEST_F(RevivePopupTest, ReviveCountsDownThreeSecondsThenTurnsIntoADefeat) {
  RevivePopup* revive = LoseLeaderWithReviveOffered();
  ASSERT_NE(revive, nullptr);
  auto shown = [revive] { return revive->countText->GetBehaviour<engine::Text>()->text(); };
  EXPECT_EQ(shown(), RevivePopup::CountText(3));
  // The nearest whole second: 3 for the first half second, 0 for the last.
  struct Step {
    float runFor;
    int seconds;
  };
  for (Step step : {Step{0.4f, 3}, Step{0.2f, 2}, Step{1, 1}, Step{1, 0}}) {
    RunFor(step.runFor, kFrame);
    EXPECT_EQ(shown(), RevivePopup::CountText(float(step.seconds))) << "count " << revive->count;
    EXPECT_EQ(RevivePopup::SecondsShown(revive->count), step.seconds);
    EXPECT_EQ(OpenPopup(), RevivePopup::kName);
  }
  RunFor(0.5f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kDefeatName);
  EXPECT_EQ(OpenPopupCount(), 1u);
  EXPECT_FALSE(ResultPopup().model()->won);
  RunFor(1, kFrame);
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 1) << "the defeat opens once";
}

TEST_F(RevivePopupTest, ReviveInTheLastFrameOfTheCountdownPreventsTheDefeat) {
  RevivePopup* revive = LoseLeaderWithReviveOffered();
  ASSERT_NE(revive, nullptr);
  while (revive->count > kFrame * 1.5f) Frames(1, kFrame);
  revive->Revive();
  RunFor(1, kFrame);
  EXPECT_EQ(OpenPopup(), "");
  EXPECT_TRUE(World::Instance()->Location().GetLeader()->IsAlive());
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 0);
}


TEST_F(RevivePopupTest, TheReviveButtonIsPaidForWithARewardedAdvertisement) {
  struct Case {
    const char* what;
    bool ready;    // still a fill when the button is pressed
    bool watched;  // the viewer sits it out
    bool revived;
  };
  for (Case c : {Case{"watched", true, true, true}, Case{"closed early", true, false, false},
                 Case{"no fill", false, true, false}}) {
    SCOPED_TRACE(c.what);
    ads.rewardedShown = 0;
    const double losesBefore = Statistics::Get(StatisticsType::Lose);
    RevivePopup* revive = LoseLeaderWithReviveOffered();
    ASSERT_NE(revive, nullptr);
    ads.rewardedReady = c.ready;
    ads.watched = c.watched;
    revive->WatchAdToRevive();
    // The countdown waits while the advertisement is up.
    const float left = revive->count;
    if (revive->AdShowing()) {
      revive->Update();
      EXPECT_EQ(revive->count, left);
    }
    RunFor(0.5f, kFrame);
    EXPECT_EQ(ads.rewardedShown, c.ready ? 1 : 0);
    if (c.revived) {
      EXPECT_EQ(OpenPopup(), "");
      EXPECT_TRUE(World::Instance()->Location().GetLeader()->IsAlive());
    } else {
      // Turned down: the offer stays and runs on to the defeat.
      EXPECT_EQ(OpenPopup(), RevivePopup::kName);
      EXPECT_LT(revive->count, left);
      RunFor(RevivePopup::kCountdownSeconds, kFrame);
      EXPECT_EQ(OpenPopup(), VictoryPopup::kDefeatName);
    }
    EXPECT_EQ(Statistics::Get(StatisticsType::Lose) - losesBefore, c.revived ? 0 : 1);
  }
}

// The reward arrives while the advertisement's card still covers the
// screen: the leader is back, but the battle waits until the card is gone,
// and so does the countdown while the card is up.
TEST_F(RevivePopupTest, TheRevivedBattleWaitsForTheAdvertisementToClose) {
  RevivePopup* revive = LoseLeaderWithReviveOffered();
  ASSERT_NE(revive, nullptr);
  ads.showing = true;
  const float left = revive->count;
  RunFor(1, kFrame);
  EXPECT_EQ(revive->count, left) << "the countdown stands still behind the advertisement";
  revive->WatchAdToRevive();
  RunFor(0.5f, kFrame);
  ASSERT_EQ(OpenPopup(), "");
  BattleCore& core = World::Instance()->Core();
  EXPECT_EQ(core.GetStatus(), BattleCore::Status::Running);
  const int64_t steps = core.Steps();
  RunFor(2, kFrame);
  EXPECT_EQ(core.Steps(), steps) << "the battle went on behind the advertisement";
  ads.showing = false;
  RunFor(0.5f, kFrame);
  EXPECT_GT(core.Steps(), steps);
  EXPECT_EQ(OpenPopup(), "");
}

// The revive plays an advertisement, so its button wears the play mark the
// result's double-it button wears, and its caption keeps clear of the mark.
TEST_F(RevivePopupTest, TheReviveButtonShowsItPlaysAnAdvertisement) {
  RevivePopup* revive = LoseLeaderWithReviveOffered();
  ASSERT_NE(revive, nullptr);
  engine::Node* button = revive->node()->Find("Revive");
  ASSERT_NE(button, nullptr);
  engine::Node* mark = button->FindChild("AdMark");
  engine::Node* caption = button->FindChild("Caption");
  ASSERT_TRUE(mark && caption);
  EXPECT_TRUE(mark->activeInHierarchy());
  engine::Canvas::UpdateAllLayouts();
  const engine::Rect markRect = engine::RectTransform::Of(mark)->ScreenRect();
  const engine::Rect captionRect = engine::RectTransform::Of(caption)->ScreenRect();
  const engine::Rect buttonRect = engine::RectTransform::Of(button)->ScreenRect();
  EXPECT_GT(markRect.width, 0);
  EXPECT_LE(markRect.xMax(), captionRect.x) << "the caption runs under the mark";
  EXPECT_GE(markRect.x, buttonRect.x);
  EXPECT_LE(captionRect.xMax(), buttonRect.xMax());
}

}  // namespace
}  // namespace drumfield::testing

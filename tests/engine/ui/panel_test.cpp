/*
 * Takes a panel through showing and hiding and checks its state, fade, scale or slide, and the
 * order of its events. Show and Hide only start a transition; Advance moves it on by hand, and the
 * last test lets the frame loop do so.
 */
#include "engine/ui/panel.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class PanelTest : public testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Layout();  // slides need the canvas size
    node_ = ImageBox("Popup", {540, 960}, {600, 400})->node();
    panel_ = node_->AddBehaviour<Panel>();
    panel_->showDuration = 0.4f;
    panel_->hideDuration = 0.2f;
    // Each listener stores the address of its own event, so a test can compare which events fired
    // and in what order.
    for (auto* event : {&panel_->onShowStarted, &panel_->onShown, &panel_->onHideStarted, &panel_->onHidden}) {
      event->AddListener([this, event] { events_.push_back(event); });
    }
  }
  float Alpha() const { return node_->GetBehaviour<CanvasGroup>()->alpha; }
  Node* node_ = nullptr;
  Panel* panel_ = nullptr;
  std::vector<UiEvent<>*> events_;
};

TEST_F(PanelTest, ShowFadesAndScalesInOverItsDuration) {
  // Hides without an event: the list at the end holds only the two from showing.
  panel_->HideImmediately();
  EXPECT_FALSE(node_->activeSelf());
  panel_->Show();
  EXPECT_TRUE(node_->activeSelf());
  EXPECT_EQ(panel_->state(), Panel::State::Showing);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(node_->transform.localScale.x, Panel::kHiddenScale);
  panel_->Advance(0.2f);
  EXPECT_GT(Alpha(), 0.5f);  // eased: more than half way at half time
  EXPECT_LT(Alpha(), 1);
  // The steps add up to 0.39, just short of the 0.4 duration; the next one passes it.
  panel_->Advance(0.19f);
  EXPECT_EQ(panel_->state(), Panel::State::Showing);
  panel_->Advance(0.02f);
  EXPECT_EQ(panel_->state(), Panel::State::Shown);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(node_->transform.localScale.x, 1);
  EXPECT_EQ(events_, (std::vector<UiEvent<>*>{&panel_->onShowStarted, &panel_->onShown}));
}

TEST_F(PanelTest, HideRunsTheLongestElementAndThenDeactivates) {
  Node* title = Box("Title", {0, 150}, {300, 80}, node_);
  auto* element = title->AddBehaviour<PanelElement>();
  element->delay = 0.15f;
  element->duration = 0.25f;  // ends at 0.4, after the panel's own 0.2
  // Has the panel take in the title, which was added after it, before its duration is asked for.
  panel_->PrepareElements();
  EXPECT_FLOAT_EQ(panel_->TotalHidingDuration(), 0.4f);
  panel_->Show();
  panel_->Advance(1);
  events_.clear();

  panel_->Hide();
  EXPECT_FALSE(node_->GetBehaviour<CanvasGroup>()->blocksRaycasts);  // clicks pass while it goes
  // The panel's own 0.2 is over, while the title is (0.3 - 0.15) / 0.25 = 0.6 of the way out.
  panel_->Advance(0.3f);
  EXPECT_TRUE(node_->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0);  // the panel itself is gone...
  EXPECT_GT(title->GetBehaviour<CanvasGroup>()->alpha, 0);  // ...its title still leaving
  panel_->Advance(0.11f);
  EXPECT_EQ(panel_->state(), Panel::State::Hidden);
  EXPECT_FALSE(node_->activeSelf());
  EXPECT_EQ(events_, (std::vector<UiEvent<>*>{&panel_->onHideStarted, &panel_->onHidden}));
}

TEST_F(PanelTest, ShowWithoutEventsStaysQuiet) {
  panel_->ignoreEventsOnInitialization = true;
  panel_->HideImmediately();
  // The flag is turned into Show's argument here, and false keeps both events of the showing
  // quiet.
  panel_->Show(!panel_->ignoreEventsOnInitialization);
  panel_->Advance(1);
  EXPECT_EQ(panel_->state(), Panel::State::Shown);
  EXPECT_TRUE(events_.empty());
}

TEST_F(PanelTest, SlideComesInFromTheSideAndRunsOnRealTime) {
  panel_->animation = PanelAnimation::SlideLeft;
  // Read before hiding, as the slide moves the panel away from this place.
  Vec2 rest = node_->GetBehaviour<RectTransform>()->anchoredPosition;
  panel_->HideImmediately();
  panel_->Show();
  Layout();
  // The slide starts one canvas width, 1080, to the left.
  EXPECT_FLOAT_EQ(node_->GetBehaviour<RectTransform>()->anchoredPosition.x, rest.x - 1080);
  // Driven by the frame loop with the game paused.
  Time::SetTimeScale(0);
  // Thirty frames make 0.5 seconds, more than the 0.4 the panel needs, and a time scale of 0 must
  // not hold it back.
  for (int i = 0; i < 30; ++i) Application::Step(1 / 60.0f);
  Time::SetTimeScale(1);
  EXPECT_EQ(panel_->state(), Panel::State::Shown);
  EXPECT_FLOAT_EQ(node_->GetBehaviour<RectTransform>()->anchoredPosition.x, rest.x);
}

}  // namespace
}  // namespace engine

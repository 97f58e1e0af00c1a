/*
 * Feeds the tutorial's overlay with the models HintDirector builds and checks what the player then
 * sees and can tap: the hand, the copy of a highlighted element, the hot spot and the settings
 * corner. Element, from the base fixture, places a named element; Show hands the model over and
 * runs a frame to let the overlay take it up. Tests that tap call Settle first, since screen
 * positions and raycasts depend on a finished layout, and then inject pointer down and pointer up
 * in separate frames.
 */
#include "src/tutorial/focus_shadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "src/campaign/level_map_pointer.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/tutorial_fixture.h"
#include "src/ui/popup_manager.h"

namespace drumfield::testing {
namespace {

using engine::Vec2;

class FocusShadowTest : public TutorialTest {
 protected:
  void Show(FocusShadowModel model) {
    // Populate takes its model wrapped in std::any, so the wrapped type has to be exactly
    // FocusShadowModel.
    Shadow().Populate(std::any(std::move(model)));
    Frames(1, kFrame);
  }
  static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // Lays the canvases out as a drawn frame would, then lets the copy follow.
  void Settle() {
    engine::Canvas::UpdateAllLayouts();
    Frames(1, kFrame);
    // The copy has moved in that frame, so its rectangles are laid out once more before a raycast
    // reads them.
    engine::Canvas::UpdateAllLayouts();
  }
  static engine::Vec2 ScreenOf(engine::Node* node) { return engine::RectTransform::Of(node)->ScreenCenter(); }
};

TEST_F(FocusShadowTest, TheDragHandSweepsFromTheCardToTheTargetInASecondAndRestsHalfASecond) {
  const Vec2 card{-300, -600};
  Element("unit.Peasant", card);
  // Without a camera the target sits at the canvas centre, where the hot spot stays.
  engine::Node* target = engine::Node::Create("Target");
  Show(HintDirector::MakeDragModel("unit.Peasant", target, "advice.dragPeasant", {1, 1}, FocusHintPosition::Top));
  ASSERT_TRUE(Shadow().model()->IsDrag());
  ASSERT_TRUE(Shadow().hand->activeSelf());

  // Frames from the start of the hand's period, and how far along the way the hand is.
  struct Moment {
    float seconds;
    float along;
  };
  // One period lasts 1.5 s, a second of movement and half a second at rest. At 1.25 s the hand
  // still rests on the target; 1.75 s is 0.25 s into the next period, so it is a quarter of the
  // way again.
  const std::vector<Moment> moments = {{0.25f, 0.25f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 1.0f}, {1.75f, 0.25f}};
  // Show has already run a frame, so the clock is set back for the moments to count from zero.
  Shadow().handTime = 0;
  float elapsed = 0;
  for (const Moment& m : moments) {
    // Runs only the time since the moment before, and rounds so that a float quotient just below a
    // whole number does not lose a frame.
    Frames(int(std::lround((m.seconds - elapsed) / kFrame)), kFrame);
    elapsed = m.seconds;
    const Vec2 hand = Shadow().HandPosition();
    // The target is at the origin, so the way left is the card's position scaled down: at 0.25 the
    // hand belongs at (-225, -450).
    const Vec2 expected{card.x * (1 - m.along), card.y * (1 - m.along)};
    EXPECT_LT(Distance(hand, expected), 1.0f) << "at " << m.seconds << " s the hand is at " << hand.x << "," << hand.y;
  }
}

TEST_F(FocusShadowTest, AnExplanationShowsTheTapTargetAndNoHandAndATapRecordsItsFlag) {
  Element("heroBar", {0, -700}, {800, 200});
  Show(HintDirector::MakeInfoModel("tutorial_heroes", "heroBar", nullptr, "advice.heroes", {4, 1},
                                   FocusHintPosition::Middle));
  EXPECT_TRUE(Shadow().clickAnywhere->activeSelf());
  EXPECT_FALSE(Shadow().hand->activeSelf());
  EXPECT_FALSE(Shadow().clone.IsAlive()) << "an explanation makes no copy";
  EXPECT_FALSE(Statistics::GetFlag("tutorial_heroes"));

  Shadow().clickAnywhere->GetBehaviour<engine::Button>()->Press();
  EXPECT_TRUE(Statistics::GetFlag("tutorial_heroes"));

  // The step built on the flag goes down at the director's next call.
  auto* director = engine::Node::Create("Director")->AddBehaviour<HintDirector>();
  TutorialStep step;
  // Reads the flag anew at each call, so the tap above is enough to make the step no longer apply.
  step.condition = [] { return !Statistics::GetFlag("tutorial_heroes"); };
  director->steps = {step};
  director->CheckAlerts();
  // With its one step ruled out, the director holds no step at all.
  EXPECT_FALSE(director->currentStep.has_value());
}

TEST_F(FocusShadowTest, AFocusOnAButtonShowsAWorkingCopyAboveTheShadow) {
  engine::Node* element = Element("startBattle", {0, -400}, {400, 140});
  element->AddBehaviour<engine::Image>();
  int pressed = 0;
  element->AddBehaviour<engine::Button>()->onClick.AddListener([&pressed] { ++pressed; });
  Show(HintDirector::MakeFocusModel("startBattle", nullptr, "advice.startFirstBattle", {2, 2},
                                    FocusHintPosition::Middle));
  ASSERT_TRUE(Shadow().clone.IsAlive());
  EXPECT_EQ(Shadow().clone->name(), "startBattle_FOCUS");
  // The highlighted element is shown by its copy above the shadow, so the shadow needs no hole.
  EXPECT_EQ(Shadow().hotSpot->sprite, Shadow().noHoleSprite);
  // Looking the name up must still find the original; a copy that took over the anchor would be
  // found in its place.
  EXPECT_FALSE(Anchor::Locate("startBattle")->node()->IsChildOf(Shadow().cloneContainer.Get()))
      << "the copy does not claim the element's anchor";

  // A tap where the element is lands on the copy and presses the real button.
  Settle();
  const Vec2 at = ScreenOf(element);
  const auto hits = engine::EventSystem::RaycastAll(at);
  ASSERT_FALSE(hits.empty());
  // The front hit may be the copy itself or a node inside it, and either will take the tap.
  EXPECT_TRUE(hits.front().node->IsChildOf(Shadow().clone.Get()) || hits.front().node == Shadow().clone.Get())
      << hits.front().node->name();
  // The press and the release need a frame each. Setting the second injector replaces the first,
  // and clearing it afterwards stops the pointer events from repeating.
  engine::Application::SetInputInjector([at] { engine::Input::PointerDown(at); });
  Frames(1, kFrame);
  engine::Application::SetInputInjector([at] { engine::Input::PointerUp(at); });
  Frames(1, kFrame);
  engine::Application::SetInputInjector(nullptr);
  // Exactly one: the copy passes the tap on, and the covered original must not receive it a second
  // time.
  EXPECT_EQ(pressed, 1);
}

TEST_F(FocusShadowTest, TheRestingHandLeavesAButtonsCaptionReadable) {
  // It points at the button's lower right, not at its centre where the caption is.
  const Vec2 button{0, -400}, size{400, 140};
  Element("startBattle", button, size)->AddBehaviour<engine::Image>();
  Show(HintDirector::MakeFocusModel("startBattle", nullptr, "advice.startFirstBattle", {2, 2},
                                    FocusHintPosition::Middle));
  Settle();
  // Gives the hand time to reach its resting place before it is measured.
  Frames(20, kFrame);
  const Vec2 hand = Shadow().HandPosition();
  // The button is 400 wide around x = 0, so the hand has to rest between 100 and 200, and lower
  // than the button's centre at y = -400.
  EXPECT_GT(hand.x, button.x + size.x / 4) << "the hand sits on the caption";
  EXPECT_LT(hand.x, button.x + size.x / 2) << "the hand left the button";
  EXPECT_LT(hand.y, button.y);
}

TEST_F(FocusShadowTest, TheSettingsCornerStaysUsableAboveTheShadowButNotOverAPopup) {
  Element(FocusShadow::kSettingsAnchor, {400, 800}, {150, 150})->AddBehaviour<engine::Image>();
  Element("startBattle", {0, -400}, {400, 140})->AddBehaviour<engine::Image>();
  auto* popups = canvas->AddBehaviour<PopupManager>();
  engine::Node* popupNode = Widgets::MakeNode("CardPopup", canvas);
  auto* popup = popupNode->AddBehaviour<engine::Panel>();
  popup->kind = engine::Panel::Kind::Popup;
  // Hidden from the start, so the corner's copy is first checked with no popup open.
  popup->HideImmediately();
  Frames(1, kFrame);
  Show(HintDirector::MakeFocusModel("startBattle", nullptr, "advice.startFirstBattle", {2, 2},
                                    FocusHintPosition::Middle));
  const std::string copyName = std::string(FocusShadow::kSettingsAnchor) + FocusShadow::kCopySuffix;
  // The copy goes by the anchor's name plus the suffix. The model stays the same from here on, so
  // it is the popup alone that makes the copy go and come back, each within one frame.
  EXPECT_NE(Shadow().usableContainer->FindChild(copyName), nullptr) << "the player can always reach Skip";
  popups->OpenPopup("CardPopup");
  Frames(1, kFrame);
  EXPECT_EQ(Shadow().usableContainer->FindChild(copyName), nullptr) << "the corner sat on the popup's close button";
  popups->ClosePopup();
  Frames(1, kFrame);
  EXPECT_NE(Shadow().usableContainer->FindChild(copyName), nullptr);
}

TEST_F(FocusShadowTest, AHotSpotFollowingAWorldObjectStaysClickableAndPassesTheTapToTheMap) {
  auto* pointer = engine::Node::Create("Pointer")->AddBehaviour<LevelMapPointer>();
  // Only the forced click may move it in this test.
  pointer->SetEnabled(false);
  engine::Node* cell = engine::Node::Create("Cell");
  // With an empty element name and a node given, the step points at an object in the world instead
  // of an element on the canvas.
  Show(HintDirector::MakeFocusModel("", cell, "advice.selectFirstBattle", {2, 2}, FocusHintPosition::Middle));
  Frames(10, kFrame);
  ASSERT_TRUE(Shadow().IsWorldMustBeClicked());
  EXPECT_TRUE(Shadow().HotSpotCatchesTaps());
  Settle();

  const Vec2 at = ScreenOf(Shadow().hotSpot->node());
  const auto hits = engine::EventSystem::RaycastAll(at);
  ASSERT_FALSE(hits.empty());
  // The hot spot itself must be the front hit, since no copy of an element exists here to take the
  // tap.
  EXPECT_EQ(hits.front().node.Get(), Shadow().hotSpot->node()) << "the tap must not be swallowed by the overlay";
  engine::Application::SetInputInjector([at] { engine::Input::PointerDown(at); });
  Frames(1, kFrame);
  engine::Application::SetInputInjector([at] { engine::Input::PointerUp(at); });
  Frames(1, kFrame);
  engine::Application::SetInputInjector(nullptr);
  // The pointer is disabled and cannot follow the input by itself, so this position can only come
  // from the overlay passing the tap on, in screen coordinates.
  EXPECT_FLOAT_EQ(pointer->position.x, at.x) << "the map was clicked where the player tapped";
  EXPECT_FLOAT_EQ(pointer->position.y, at.y);

  // A later step on a UI element finds its hot spot taking taps too.
  Element("glorypath", {0, -800});
  Show(HintDirector::MakeFocusModel("glorypath", nullptr, "advice.goGloryPath", {2, 2}, FocusHintPosition::Middle));
  EXPECT_TRUE(Shadow().HotSpotCatchesTaps());
  // What the world step set must not linger, or a tap on this element would be sent to the map.
  EXPECT_FALSE(Shadow().IsWorldMustBeClicked());
}

TEST_F(FocusShadowTest, ABlankModelHidesTheShadowAndItsHand) {
  Element("cards", {0, -800});
  Show(HintDirector::MakeFocusModel("cards", nullptr, "advice.goCards", {2, 2}, FocusHintPosition::Middle));
  // Checked first, so that the blank model has something to take down.
  EXPECT_TRUE(Shadow().IsVisible());
  EXPECT_TRUE(Shadow().shadow->activeSelf());
  Show(FocusShadowModel{});
  EXPECT_FALSE(Shadow().IsVisible());
  EXPECT_FALSE(Shadow().shadow->activeSelf());
  EXPECT_FALSE(Shadow().hand->activeSelf());
  // The static query has to agree with the overlay's own state.
  EXPECT_FALSE(FocusShadow::IsShown());
}

}  // namespace
}  // namespace drumfield::testing

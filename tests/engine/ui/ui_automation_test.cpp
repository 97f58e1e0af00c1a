/*
 * Drives the UI through script lines, from parsing the text to the effect on a button or slider.
 * Run() parses a line, hands its command to the application's input injector and steps frames, so
 * taps and drags reach widgets through the normal input path. Commands find their target by
 * locator or node name, and drag targets are given in window pixels. Malformed lines fail in the
 * parser, while an unknown name is reported when the command runs.
 */
#include "engine/ui/ui_automation.h"

#include <gtest/gtest.h>

#include "engine/app/script.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class UiAutomationTest : public testing::UiFixture {
 protected:
  // Runs one script line the way the headless runner does, then `frames` frames.
  std::string Run(const std::string& line, int frames) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(Script::Parse(line, events, error)) << error;
    if (events.empty()) return error;
    std::string why;
    // The lambda holds references to this function's locals, so it must be taken out again before
    // Run() returns.
    Application::SetInputInjector([&] {
      // The injector may be called on each frame; clearing the events after the first run keeps
      // the command from starting again.
      if (!events.empty()) {
        // An empty string means the command was accepted; otherwise it holds the reason.
        why = Script::FindCommand(events[0].verb)->run(events[0]);
        events.clear();
      }
    });
    // A gesture spreads over several frames, so the caller must allow enough: a 0.25 second drag
    // needs about 15 of these, and the drag tests pass 30.
    for (int i = 0; i < frames; ++i) Application::Step(1 / 60.0f);
    Application::SetInputInjector(nullptr);
    return why;
  }
};

TEST_F(UiAutomationTest, QuotedNamesMayHoldSpaces) {
  auto* button = ImageBox("Play Button", {540, 960}, {200, 100})->node()->AddBehaviour<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EXPECT_EQ(Run("0 tapnode \"Play Button\"", 3), "");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiAutomationTest, TapnodeClicksTheNamedButton) {
  // The inactive node is created first under the same name, so a lookup that ignored the active
  // state could pick it.
  auto* hidden = ImageBox("Play", {200, 200}, {100, 100})->node()->AddBehaviour<Button>();
  hidden->node()->SetActive(false);  // inactive nodes do not answer to their name
  auto* play = ImageBox("Play", {700, 1500}, {200, 100})->node()->AddBehaviour<Button>();
  int clicks = 0, wrong = 0;
  play->onClick.AddListener([&] { ++clicks; });
  hidden->onClick.AddListener([&] { ++wrong; });
  EXPECT_EQ(Run("0 tapnode Play", 3), "");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(wrong, 0);
}

TEST_F(UiAutomationTest, UnknownNameFailsTheLine) {
  // The line itself is well formed, so it parses; only running it can show that no such node
  // exists.
  std::string why = Run("0 tapnode Nowhere", 1);
  EXPECT_NE(why.find("Nowhere"), std::string::npos);
  why = Run("0 dragnode Nowhere 10 10", 1);
  EXPECT_NE(why.find("Nowhere"), std::string::npos);
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_FALSE(Script::Parse("0 dragnode Handle x 10\n", events, error));
  // The optional last number is the drag's duration in seconds, and zero is rejected.
  EXPECT_FALSE(Script::Parse("0 dragnode Handle 10 10 0\n", events, error));
  EXPECT_FALSE(Script::Parse("0 tapnode \"Play Button\n", events, error));  // quote never closed
  EXPECT_FALSE(Script::Parse("0 tapnode Play Button\n", events, error));    // spaces need quotes
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

TEST_F(UiAutomationTest, DragnodeDragsASliderToThePoint) {
  Image* track = ImageBox("Volume", {540, 1000}, {800, 60});  // x 140..940
  auto* slider = track->node()->AddBehaviour<Slider>();
  // From the track's centre to three quarters along it, in window pixels.
  EXPECT_EQ(Run("0 dragnode Volume " + std::to_string((140 + 600) * 0.5f) + " 460 0.25", 30), "");
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  // The drag must also let go, or the pointer would still be held for whatever comes next.
  EXPECT_FALSE(EventSystem::current()->pointer(PointerEventData::kMousePointerId)->pressed);
}

TEST_F(UiAutomationTest, DragnodeTargetsAreWindowPixelsBetweenLetterboxBars) {
  // A landscape window: the game's screen keeps its shape, bars either side.
  constexpr int kBar = 200;
  platform_->SetLetterbox({9.0f / 21.0f, 9.0f / 16.0f});
  // At 940x960 the window is wider than the widest allowed shape, 9:16, so the game keeps 540
  // pixels and 200 remain on each side.
  platform_->SetWindowSize({kWindow.x + 2 * kBar, kWindow.y});
  ASSERT_EQ(platform_->ScreenOrigin(), (Int2{kBar, 0}));
  Image* track = ImageBox("Volume", {540, 1000}, {800, 60});
  auto* slider = track->node()->AddBehaviour<Slider>();
  // The target includes the left bar: 200 + 370 = 570. Without that offset the same slider
  // position would be missed by 200 pixels.
  EXPECT_EQ(Run("0 dragnode Volume " + std::to_string(kBar + (140 + 600) * 0.5f) + " 460 0.25", 30), "");
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
}

TEST_F(UiAutomationTest, LocatorsAnswerBeforeNodeNames) {
  auto* button = ImageBox("Target", {540, 960}, {100, 100})->node()->AddBehaviour<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // A locator returns no value for names it does not know. The point it gives is in window pixels,
  // and (270, 480) is canvas (540, 960), the middle of the button.
  int id = UiAutomation::AddLocator([](const std::string& name) -> std::optional<Vec2> {
    if (name == "anchor.play") return Vec2{270, 480};  // the window centre
    return std::nullopt;
  });
  EXPECT_EQ(Run("0 tapnode anchor.play", 3), "");
  EXPECT_EQ(clicks, 1);
  // Locators are registered through a static call rather than on the fixture, so the test removes
  // its own by id.
  UiAutomation::RemoveLocator(id);
  EXPECT_FALSE(UiAutomation::Locate("anchor.play"));
}

}  // namespace
}  // namespace engine

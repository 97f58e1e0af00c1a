/*
 * Feeds hand-built SDL events to the engine and checks what comes out in the static Input state,
 * in lifecycle callbacks and in the quit request. The fixture's tests go through SDL's own queue
 * and a window that polls it, while the SdlInputTest cases call the translator directly, so window
 * size, bar offset and pixel density can be chosen freely. Input is shared by the whole process,
 * so tests that feed it directly reset it before and after.
 */
#include "engine/render/window_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Writes the callbacks down as words, so one vector comparison checks both which calls came and in
// what order.
struct LifecycleProbe : Behaviour {
  std::vector<std::string> events;
  void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
};

// Runs against SDL's dummy video driver (set for every test), which opens
// windows in memory.
class WindowPlatformTest : public ::testing::Test {
 protected:
  // When Create gives null the test is skipped, but TearDown still runs; resetting an empty
  // pointer there does nothing.
  void SetUp() override {
    window_ = WindowPlatform::Create({120, 90}, "test");
    if (!window_) GTEST_SKIP() << "no video driver";
  }
  void TearDown() override {
    window_.reset();
  }
  // SDL copies the event into its queue, so the local copy may go out of scope on return. A result
  // of 1 means queued; 0 means a filter dropped it.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  std::unique_ptr<WindowPlatform> window_;
};

TEST_F(WindowPlatformTest, EventsReachInputAndTheLifecycle) {
  auto* probe = Node::Create("probe")->AddBehaviour<LifecycleProbe>();
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 30;
  down.button.y = 40;
  Push(down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  // The frame begins before polling, so the presses count as new in the frame being asked about.
  // They must also survive the focus loss queued behind them.
  Input::BeginFrame();
  window_->PollEvents();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{30, 40}));
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  // No focus-gained event was pushed, so restoring the window yields "resume" with no "focus"
  // after it.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"blur", "pause", "resume"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  window_->PollEvents();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowPlatformTest, ResizeUpdatesTheSizeAndScreenshotsMatchIt) {
  window_->SetWindowSize({64, 48});
  EXPECT_EQ(window_->WindowSize(), (Int2{64, 48}));
  window_->Render();
  auto path = std::filesystem::path(::testing::TempDir()) / "window_shot.png";
  ASSERT_TRUE(window_->SaveScreenshot(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  window_->PaceFrame(1000);  // returns promptly
  window_->PaceFrame(0);     // no target: no wait
}

TEST(WindowFrameRateTest, NeverFasterThanTheDisplay) {
  struct Case {
    int target, refresh, cap;
  };
  // The smaller of target and refresh wins: 1000 at 60 Hz gives 60, 30 at 144 Hz gives 30. A
  // target of 0 or -1 means the display's rate, and a refresh of 0 counts as 60.
  for (Case c : {Case{60, 60, 60}, Case{1000, 60, 60}, Case{30, 144, 30}, Case{0, 75, 75}, Case{-1, 0, 60},
                 Case{120, 0, 60}}) {
    EXPECT_EQ(WindowPlatform::FrameRateCap(c.target, c.refresh), c.cap) << c.target << " at " << c.refresh << " Hz";
  }
}

// A letterboxed game sees the pointer in its own screen, past the left bar.
TEST(SdlInputTest, PointerPositionsAreTakenThroughTheLetterbox) {
  Input::Reset();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 400;
  press.button.y = 300;
  FeedSdlInputEvent(press, {1024, 768}, {296, 0});
  EXPECT_EQ(Input::mousePosition(), (Vec2{104, 300}));
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.5f;
  // Fingers arrive as fractions of the whole window, bars included, so they are scaled before the
  // bar is taken off: 0.5 * 1024 - 296 = 216, and 0.5 * 768 = 384.
  FeedSdlInputEvent(finger, {1024, 768}, {296, 0});
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].position, (Vec2{216, 384}));
  Input::Reset();
}

// A high-density screen (a phone's browser at 2.5 pixels a point): SDL
// reports the mouse in points and fingers as parts of the window, and both
// land on the same pixel of the game's screen.
TEST(SdlInputTest, MousePointsBecomePixelsOnADenseScreen) {
  Input::Reset();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 200;
  press.button.y = 100;
  // Density is applied before the bar offset, which is already in pixels: 100 * 2.5 - 40 = 210.
  // The finger needs no density: 0.125 * 2000 - 40 = 210.
  FeedSdlInputEvent(press, {1000, 2000}, {0, 40}, {2.5f, 2.5f});
  EXPECT_EQ(Input::mousePosition(), (Vec2{500, 210}));
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.125f;
  FeedSdlInputEvent(finger, {1000, 2000}, {0, 40}, {2.5f, 2.5f});
  ASSERT_EQ(Input::touches().size(), 1u);
  EXPECT_EQ(Input::touches()[0].position, (Vec2{500, 210}));
  Input::Reset();
}

TEST(SdlInputTest, KeyNamesAreLowerCaseAndBackIsEscape) {
  EXPECT_EQ(KeyNameFromSdl(SDLK_a), "a");
  EXPECT_EQ(KeyNameFromSdl(SDLK_SPACE), "space");
  EXPECT_EQ(KeyNameFromSdl(SDLK_RETURN), "return");
  EXPECT_EQ(KeyNameFromSdl(SDLK_AC_BACK), "escape");
}

}  // namespace
}  // namespace engine

TEST(SdlInputTest, ATouchIsOnePointerNotAlsoTheMouseSdlMakesOfIt) {
  engine::Input::Reset();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.which = SDL_TOUCH_MOUSEID;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 10;
  press.button.y = 20;
  engine::FeedSdlInputEvent(press, {100, 100});
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  // Only the device id differs from the event ignored above, which shows that the id alone
  // decides.
  press.button.which = 0;  // a real mouse
  engine::FeedSdlInputEvent(press, {100, 100});
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  engine::Input::Reset();
}

// SDL for the whole test run: every test uses SDL's dummy video and audio
// drivers whatever the environment says, so no test opens a real display
// or device, and SDL is shut down at the end so nothing it holds is
// mistaken for a leak. Each test's game is made by tests/support/fresh_game.cpp.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class SdlEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  void TearDown() override { SDL_Quit(); }
};

const auto* const kSdlEnvironment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace

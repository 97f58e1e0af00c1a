#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "support/game_state.h"

namespace testing_support {

// A capture of the platform log, and frames to run. Every test starts in a
// fresh game (support/game_state.h): empty scenes, the clock at zero.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlatformLog::SetQuiet(true);
    engine::PlatformLog::SetSink([this](engine::PlatformLog::Level level, const std::string& text) {
      (level == engine::PlatformLog::Level::Error ? errors : infos).push_back(text);
    });
  }
  // The game outlives the fixture: its scenes end now, while what their
  // behaviours point at in the fixture is still there, and its last lines
  // must not reach a capture that is gone.
  void TearDown() override {
    EndScenes();
    engine::PlatformLog::SetSink(nullptr);
  }

  // Runs frames of `dt` seconds.
  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
  }
  // Runs frames until `seconds` of game time have passed.
  void RunFor(float seconds, float dt = 1.0f / 60.0f) {
    int frames = int(seconds / dt + 0.5f);
    Frames(frames, dt);
  }
  bool LoggedError(const std::string& part) const { return Contains(errors, part); }
  bool LoggedInfo(const std::string& part) const { return Contains(infos, part); }
  static bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> infos;
  std::vector<std::string> errors;
};

}  // namespace testing_support

#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace testing_support {

// A blank engine for every test: empty scenes, clock at zero, a capture of
// the platform log.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::ResetForTests();
    engine::PlatformLog::SetQuiet(true);
    engine::PlatformLog::SetSink([this](engine::PlatformLog::Level level, const std::string& text) {
      (level == engine::PlatformLog::Level::Error ? errors : infos).push_back(text);
    });
  }
  void TearDown() override {
    engine::Application::ResetForTests();
    engine::PlatformLog::SetSink(nullptr);
    engine::PlatformLog::SetQuiet(false);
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

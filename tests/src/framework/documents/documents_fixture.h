#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "src/framework/documents/config_data.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/text/localization.h"
#include "support/game_state.h"

namespace drumfield::testing {

// A private persistent folder, development-build logging captured, in a
// fresh game that runs no modules until a test starts some.
class DocumentsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::UseGame({});
    namespace fs = std::filesystem;
    folder_ = fs::temp_directory_path() / ("drumfield-docs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::Application::SetPersistentDataPath(folder_);
    engine::Application::SetDevelopmentBuild(true);
    engine::PlatformLog::SetQuiet(true);
    engine::PlatformLog::SetSink([this](engine::PlatformLog::Level, const std::string& line) { log_.push_back(line); });
    engine::Clock::Set(1700000000);
    BaseConfigData::OverrideApplicationVersion("1.4.2");
  }

  void TearDown() override {
    engine::PlatformLog::SetSink({});
    std::filesystem::remove_all(folder_);
  }

  // Starts the game with these modules only. A game that has started
  // already ends, and the next run starts (NextGame).
  void StartGame(std::vector<ModuleFactory> registry) {
    if (!GameContext::Current().SetRegistry(registry)) NextGame(std::move(registry));
    Game::Init();
  }
  // The game ends and the next one, not started yet, runs on the same
  // machine: the same folder, clock, build version, device language and log
  // capture.
  void NextGame(std::vector<ModuleFactory> registry = {}) {
    const double now = engine::Clock::UnixSecondsPrecise();
    const std::string version = BaseConfigData::ApplicationVersion();
    const SystemLanguage device = Localization::DeviceLanguage();
    const bool development = engine::Application::isDevelopmentBuild();
    testing_support::UseGame(std::move(registry));
    engine::Application::SetPersistentDataPath(folder_);
    engine::Application::SetDevelopmentBuild(development);
    engine::PlatformLog::SetQuiet(true);
    engine::PlatformLog::SetSink([this](engine::PlatformLog::Level, const std::string& line) { log_.push_back(line); });
    engine::Clock::Set(now);
    BaseConfigData::OverrideApplicationVersion(version);
    Localization::OverrideDeviceLanguage(device);
    NextRun();
  }
  // What a fixture sets up again in the next run of the game (its asset
  // providers and audio backend).
  virtual void NextRun() {}

  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : log_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path folder_;
  std::vector<std::string> log_;
};

}  // namespace drumfield::testing

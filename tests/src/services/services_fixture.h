#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/attribution_sdk.h"
#include "engine/sdk/local_notifications.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"
#include "src/services/admob.h"
#include "src/services/analytics.h"
#include "src/services/appmetrica.h"
#include "src/services/monetization.h"
#include "support/engine_fixture.h"

namespace drumfield::services_testing {

// Keeps every event it is given, in order.
class RecordingAnalytics : public AnalyticsProvider {
 public:
  std::vector<std::pair<std::string, AnalyticsParameters>> events;
  void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    events.emplace_back(name, parameters);
  }
  size_t Count(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : events) n += e.first == name;
    return n;
  }
};

// A development build in a data folder of its own, the wall clock held by
// the test, and every advertising, analytics and notification stand-in blank.
class ServicesTest : public testing_support::EngineTest {
 protected:
  static constexpr double kNow = 1'700'000'000;

  void SetUp() override {
    EngineTest::SetUp();
    dataDir = std::filesystem::temp_directory_path() /
              ("drumfield-services-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Application::SetDevelopmentBuild(true);
    engine::Clock::Set(kNow);
    engine::Random::Seed(5);
    ResetStandIns();
    Rx::ResetForTests();
    LocalConfig::ResetStateForTests();
    LocalProfile::ResetStateForTests();
    // The documents only, so the build flag and the log work from the start.
    Start<>();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    Game::ResetForTests({});
    ResetStandIns();
    LocalConfig::ResetStateForTests();
    LocalProfile::ResetStateForTests();
    Rx::ResetForTests();
    engine::Clock::UseSystem();
    engine::Application::SetDevelopmentBuild(false);
    EngineTest::TearDown();
    std::filesystem::remove_all(dataDir);
  }
  static void ResetStandIns() {
    engine::AdNetwork::ResetForTests();
    engine::AttributionSdk::ResetForTests();
    engine::LocalNotifications::ResetForTests();
    Admob::ResetForTests();
    Appmetrica::ResetForTests();
    Monetization::ResetProvidersForTests();
    Analytics{}.Reset();
    Analytics::ResetSessionForTests();
  }
  // Starts the framework with these modules after the two documents.
  template <class... Modules>
  void Start() {
    Game::ResetForTests({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
                         ModuleFactory::Of<Rx>(), ModuleFactory::Of<Modules>()...});
    Game::Init();
    Analytics::RegisterProvider(&analytics);
  }
  // Real and game time pass together; the wall clock keeps up.
  void Wait(float seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    const int frames = int(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      engine::Clock::Advance(kFrame);
      Frames(1, kFrame);
    }
  }

  std::filesystem::path dataDir;
  // Hears every event sent after the framework started.
  RecordingAnalytics analytics;
};

}  // namespace drumfield::services_testing

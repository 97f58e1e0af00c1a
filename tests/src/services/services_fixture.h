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
#include "support/game_state.h"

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

// A development build in a data folder of its own and the wall clock held by
// the test, in a fresh game: every advertising, analytics and notification
// stand-in as a new run finds it.
class ServicesTest : public testing_support::EngineTest {
 protected:
  static constexpr double kNow = 1'700'000'000;

  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("drumfield-services-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    testing_support::UseGame({});
    OnThisMachine(kNow);
  }
  void TearDown() override {
    testing_support::EndScenes();  // the recording provider is this fixture's
    EngineTest::TearDown();
    std::filesystem::remove_all(dataDir);
  }
  // The game's settings that stand for the machine it runs on.
  void OnThisMachine(double now) {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Application::SetDevelopmentBuild(true);
    engine::Clock::Set(now);
    engine::Random::Seed(5);
    Analytics::RegisterProvider(&analytics);
  }
  // The game ends and the next run starts, on the same machine at the same time.
  void NextRun() {
    const double now = engine::Clock::UnixSecondsPrecise();
    testing_support::UseGame({});
    OnThisMachine(now);
  }
  // Starts the game with these modules after the two documents.
  template <class... Modules>
  void Start() {
    ASSERT_TRUE(GameContext::Current().SetRegistry({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
                                                    ModuleFactory::Of<Rx>(), ModuleFactory::Of<Modules>()...}))
        << "one start a run; NextRun() first";
    Game::Init();
    // Starting the modules forgot the providers.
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
  // Hears every event the test's game sends.
  RecordingAnalytics analytics;
};

}  // namespace drumfield::services_testing

/*
 * Runs the resource refills inside a started game instead of calling them directly, to check when
 * they happen: once shortly after the start, then every minute. Each test gets its own empty data
 * directory and a known clock, both set before the game is initialised. Tests then edit the live
 * balances between stretches of running time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "src/economy/player_resources.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

using R = ResourceId;

constexpr double kStartupNow = 1'700'000'123.25;

// The balances module started by the framework the way a headless run does.
class PlayerResourcesStartupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    testing_support::UseGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
                         ModuleFactory::Of<Rx>(), ModuleFactory::Of<PlayerResources>()});
    EngineTest::SetUp();
    dataDir = std::filesystem::temp_directory_path() /
              ("drumfield-economy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Clock::Set(kStartupNow);
  }
  void TearDown() override {
    // A test changes this table in place, so the built-in values go back for whatever runs next in
    // the process.
    if (auto config = PlayerResources::Config()) config->refills = PlayerResourcesConfig::DefaultRefills();
    EngineTest::TearDown();
    std::filesystem::remove_all(dataDir);
  }
  void Start() {
    Game::Init();
    ASSERT_TRUE(Game::IsActivated<PlayerResources>());
  }
  static PlayerResourcesData& Data() { return PlayerResources::Data(); }

  std::filesystem::path dataDir;
};

TEST_F(PlayerResourcesStartupTest, NewProfileHoldsFullEnergyAndKeysAfterAFewSeconds) {
  Start();
  RunFor(3);
  EXPECT_EQ(Data()[R::Energy], 30);
  EXPECT_EQ(Data()[R::Key], 2);
  // Whole periods only: 1700000123.25 / 1800 rounds down to 944444, which gives 1699999200.
  EXPECT_EQ(Data().lastTimeRefilled[R::Energy], std::floor(kStartupNow / 1800) * 1800);
  EXPECT_EQ(Data().lastTimeRefilled[R::Key], std::floor(kStartupNow / 10800) * 10800);
}

TEST_F(PlayerResourcesStartupTest, ChecksAgainEveryMinute) {
  Start();
  RunFor(1);
  Data()[R::Energy] = 25;
  // 3700 seconds hold two periods of 1800, worth 10 energy; 25 + 10 is capped at 30 and the stored
  // time moves by 3600, keeping the rest.
  Data().lastTimeRefilled[R::Energy] = kStartupNow - 3700;
  // The run now stands at 59 seconds; the next two cross the minute.
  RunFor(58);
  EXPECT_EQ(Data()[R::Energy], 25) << "no check before the minute is up";
  RunFor(2);
  EXPECT_EQ(Data()[R::Energy], 30);
  EXPECT_EQ(Data().lastTimeRefilled[R::Energy], kStartupNow - 3700 + 3600);
}

TEST_F(PlayerResourcesStartupTest, RefillWithoutPeriodIsLoggedOnceAndIgnored) {
  engine::Application::SetDevelopmentBuild(true);
  Start();
  RunFor(1);
  ASSERT_NE(PlayerResources::Config(), nullptr);
  PlayerResources::Config()->refills[R::Energy].period = 0;
  Data()[R::Energy] = 10;
  // Long enough for two checks, which must still leave one report.
  RunFor(125);
  EXPECT_EQ(Data()[R::Energy], 10);
  int reports = 0;
  for (const auto& line : errors) reports += line.find("refill of Energy") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace drumfield

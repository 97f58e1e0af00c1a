// Games made one after the other in one process, and battles of two games
// on two threads: nothing one game changes reaches the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/app/game_assembly.h"
#include "src/battle/units_config.h"
#include "src/battle_view/world.h"
#include "src/campaign/bottom_button.h"
#include "src/economy/player_resources.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/simulation/simulation_fixture.h"
#include "src/tutorial/hint_director.h"
#include "src/ui/popup_manager.h"

namespace drumfield {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProbe = "TwoGamesProbe";

// A game of the whole assembly in a data folder of its own, started.
std::unique_ptr<GameContext> StartedGame(const fs::path& folder) {
  auto game = NewGame();
  fs::remove_all(folder);
  engine::Application::SetPersistentDataPath(folder);
  engine::PlatformLog::SetQuiet(true);
  Game::Init();
  return game;
}

TEST(TwoGamesTest, TheSecondGameStartsAsIfTheFirstNeverRan) {
  const fs::path base = fs::temp_directory_path() / ("drumfield-two-games-" + std::to_string(::getpid()));
  int heard = 0;
  double goldAtStart = 0;
  size_t activatedAtStart = 0;
  {
    auto first = StartedGame(base / "first");
    goldAtStart = PlayerResources::Data()[ResourceId::Gold];
    activatedAtStart = Game::ActivatedModules().size();
    // Everything a run leaves behind: a listener, a balance, the clock,
    // the diagnostic text, switches of the lobby and the tutorial, a scene
    // service that registered itself.
    Rx::Subscribe(MessageKey(kProbe), [&](const std::any&) { ++heard; });
    PlayerResources::Data()[ResourceId::Gold] = goldAtStart + 1234;
    engine::Time::SetTimeScale(0.5f);
    engine::Clock::Set(1'700'000'000);
    Game::Meta() = "/ first";
    HintDirector::SetEnabled(false);
    BottomButton::NoteSection(MenuSection::Battle);
    engine::Node::Create("Menus")->AddBehaviour<PopupManager>();
    engine::Application::Step(1.0f / 60);
    ASSERT_NE(PopupManager::Instance(), nullptr);
    Rx::Publish(MessageKey(kProbe));
    ASSERT_EQ(heard, 1);
  }

  auto second = StartedGame(base / "second");
  Rx::Publish(MessageKey(kProbe));
  EXPECT_EQ(heard, 1) << "the first game's listener went with it";
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], goldAtStart);
  EXPECT_EQ(Game::ActivatedModules().size(), activatedAtStart);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::time(), 0.0f);
  EXPECT_NE(engine::Clock::UnixSeconds(), 1'700'000'000) << "the wall clock follows the system again";
  EXPECT_EQ(Game::Meta(), "");
  EXPECT_TRUE(HintDirector::Enabled());
  EXPECT_FALSE(BottomButton::IsSectionOpened());
  EXPECT_EQ(PopupManager::Instance(), nullptr);
  EXPECT_EQ(World::Instance(), nullptr);
  second.reset();
  fs::remove_all(base);
}

TEST(TwoGamesTest, BattlesOfTwoGamesOnTwoThreadsShareNothing) {
  using testing::CellOf;
  using testing::JobOf;
  const SimulationJob job = JobOf(CellOf({{ResourceId::Goblin, 1, 2}}), BotKind::Greedy, 1);
  const BattleOutcome alone = SimulationRunner::RunBattle(job, 0);
  ASSERT_TRUE(alone.won);

  BattleOutcome plain, tuned;
  std::thread plainGame([&] {
    const auto game = NewGame();
    plain = SimulationRunner::RunBattle(job, 0);
  });
  std::thread tunedGame([&] {
    const auto game = NewGame();
    // Goblins no blow can fell, in this game only.
    UnitsConfigInUse().units[ResourceId::Goblin]->stats.Set(StatId::Health,
                                                             std::make_shared<Formula>(Formula::Const(1e9)));
    tuned = SimulationRunner::RunBattle(job, 0);
  });
  plainGame.join();
  tunedGame.join();

  EXPECT_EQ(plain.won, alone.won);
  EXPECT_FLOAT_EQ(plain.seconds, alone.seconds);
  EXPECT_EQ(plain.cardsPlayed, alone.cardsPlayed);
  EXPECT_FALSE(tuned.won) << "the tuned game's goblins stand";
  // And the test's own game still has the catalogue's goblins.
  const BattleOutcome after = SimulationRunner::RunBattle(job, 0);
  EXPECT_EQ(after.won, alone.won);
  EXPECT_FLOAT_EQ(after.seconds, alone.seconds);
}

}  // namespace
}  // namespace drumfield

// A fresh game for every test: made before the test (its fixture included)
// is built, dropped after the fixture is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "support/game_state.h"
#include "src/app/game_assembly.h"
#include "src/framework/modules/game.h"

namespace testing_support {
namespace {

std::unique_ptr<drumfield::GameContext>& Held() {
  static std::unique_ptr<drumfield::GameContext> game;
  return game;
}

class FreshGameForEveryTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { Held() = drumfield::NewGame(); }
  void OnTestEnd(const ::testing::TestInfo&) override { Held().reset(); }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEveryTest);
  return true;
}();

}  // namespace

drumfield::GameContext& TestGame() { return *Held(); }

drumfield::GameContext& UseGame(std::vector<drumfield::ModuleFactory> registry) {
  Held().reset();
  Held() = drumfield::NewGame(std::move(registry));
  return *Held();
}

void EndScenes() { drumfield::GameContext::Current().Runtime().Shutdown(); }

void StartEmptyGame() {
  UseGame({});
  engine::PlatformLog::SetQuiet(true);
  drumfield::Game::Init();
}

}  // namespace testing_support

#include "src/tutorial/tutorial_skip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/campaign/bottom_button.h"
#include "src/tutorial/tutorial_fixture.h"
#include "src/tutorial/tutorial_step.h"

namespace drumfield::testing {
namespace {

class TutorialSkipTest : public TutorialTest {};

TEST_F(TutorialSkipTest, NoStepOfEitherSetShowsAfterSkipping) {
  // A new player, and one who has just won the first battle, on every section.
  TutorialHooks::Current().firstRewardFree = [] { return true; };
  for (double wins : {0.0, 1.0}) {
    FreshProfile();
    Statistics::Register(StatisticsType::Win, wins);
    for (MenuSection section : {MenuSection::Battle, MenuSection::Cards, MenuSection::Rewards, MenuSection::Shop}) {
      BottomButton::NoteSection(section);
      SCOPED_TRACE(::testing::Message() << wins << " wins, section " << int(section));
      EXPECT_FALSE(Holding(TutorialConfig::kLobbySet).empty() && Holding(TutorialConfig::kBattleSet).empty())
          << "without skipping some step shows";
    }
    TutorialSkip::Skip();
    for (MenuSection section : {MenuSection::Battle, MenuSection::Cards, MenuSection::Rewards, MenuSection::Shop}) {
      BottomButton::NoteSection(section);
      SCOPED_TRACE(::testing::Message() << wins << " wins, section " << int(section));
      EXPECT_EQ(Holding(TutorialConfig::kLobbySet), std::vector<int>{});
      EXPECT_EQ(Holding(TutorialConfig::kBattleSet), std::vector<int>{});
    }
  }
}

TEST_F(TutorialSkipTest, SkippingTwiceChangesNothingMore) {
  TutorialSkip::Skip();
  const double wins = Statistics::Get(StatisticsType::Win);
  const double spawns = Statistics::Get(StatisticsType::SpawnUnit);
  TutorialSkip::Skip();
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), wins);
  EXPECT_EQ(Statistics::Get(StatisticsType::SpawnUnit), spawns);
}

TEST_F(TutorialSkipTest, TheDevelopmentOptionIsTakenOutOfTheCommandLine) {
  struct Case {
    std::vector<std::string> args, left;
    bool found;
  };
  const std::vector<Case> cases = {
      {{"--headless"}, {"--headless"}, false},
      {{"--no-tutorial", "--headless"}, {"--headless"}, true},
      {{"--seed", "3", "--no-tutorial", "--no-tutorial"}, {"--seed", "3"}, true},
  };
  for (Case c : cases) {
    EXPECT_EQ(TutorialSkip::TakeNoTutorial(c.args), c.found);
    EXPECT_EQ(c.args, c.left);
  }
}

}  // namespace
}  // namespace drumfield::testing

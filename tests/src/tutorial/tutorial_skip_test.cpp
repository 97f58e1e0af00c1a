/*
 * Checks skipping through the steps' own conditions: most tests write statistics or flags into the
 * profile and ask Holding which steps would show. A skip is stored as flags, one shared and one
 * for each set, and it silences the steps that read them. The command line test works on plain
 * argument lists and needs no profile data.
 */
#include "src/tutorial/tutorial_skip.h"

#include <gtest/gtest.h>

#include <set>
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
    // The skip in the round with 0 wins leaves flags behind, and without a reset they would
    // silence the round with 1 win before its first check.
    FreshProfile();
    Statistics::Register(StatisticsType::Win, wins);
    for (MenuSection section : {MenuSection::Battle, MenuSection::Cards, MenuSection::Rewards, MenuSection::Shop}) {
      BottomButton::NoteSection(section);
      SCOPED_TRACE(::testing::Message() << wins << " wins, section " << int(section));
      // Without this check the empty lists after the skip would prove nothing. One holding step in
      // either set is enough, so a section may have none in one of them.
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

TEST_F(TutorialSkipTest, SkippingRecordsTheTutorialsOwnFlagsAndNoStatistic) {
  // A player half way through the first battle's explanations.
  Statistics::Register(StatisticsType::StartBattle, 1);
  Statistics::RegisterSpawn(ResourceId::Peasant);
  Statistics::RegisterFlag("tutorial_leader");
  // A copy, because Skip changes the live data that `after` refers to.
  const StatisticsData before = Statistics::Data();
  // The second round shows that skipping again changes nothing.
  for (int times = 0; times < 2; ++times) {
    TutorialSkip::Skip();
    const StatisticsData& after = Statistics::Data();
    EXPECT_EQ(after.counters, before.counters);
    EXPECT_EQ(after.spawns, before.spawns);
    std::set<std::string> flags;
    // A flag can be present with the value false, so only those that are set are collected.
    for (const auto& [flag, set] : after.flags)
      if (set) flags.insert(flag);
    EXPECT_EQ(flags, (std::set<std::string>{"tutorial_leader", "tutorial_skipped", "tutorial_lobbySkipped",
                                            "tutorial_battleSkipped"}));
  }
  EXPECT_TRUE(TutorialSkip::IsSetSkipped(TutorialConfig::kLobbySet));
  EXPECT_TRUE(TutorialSkip::IsSetSkipped(TutorialConfig::kBattleSet));
}

TEST_F(TutorialSkipTest, EachSetReadsItsOwnFlagAndAnOlderSkipTakesBothDown) {
  BottomButton::NoteSection(MenuSection::Battle);
  ASSERT_FALSE(Holding(TutorialConfig::kLobbySet).empty());
  ASSERT_FALSE(Holding(TutorialConfig::kBattleSet).empty());
  // The battle flag is registered by hand, since Skip would set the lobby's flag as well.
  Statistics::RegisterFlag(TutorialSkip::SetSkippedFlag(TutorialConfig::kBattleSet));
  EXPECT_FALSE(Holding(TutorialConfig::kLobbySet).empty()) << "the lobby's steps read their own flag";
  EXPECT_EQ(Holding(TutorialConfig::kBattleSet), std::vector<int>{});
  FreshProfile();
  // A profile skipped before the sets had flags of their own.
  Statistics::RegisterFlag(TutorialSkip::kSkippedFlag);
  EXPECT_EQ(Holding(TutorialConfig::kLobbySet), std::vector<int>{});
  EXPECT_EQ(Holding(TutorialConfig::kBattleSet), std::vector<int>{});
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
  // Each case is copied because TakeNoTutorial edits the list it is given: the third goes in with
  // four arguments and comes out with two, both copies of the option gone.
  for (Case c : cases) {
    EXPECT_EQ(TutorialSkip::TakeNoTutorial(c.args), c.found);
    EXPECT_EQ(c.args, c.left);
  }
}

}  // namespace
}  // namespace drumfield::testing

// Which lobby hint shows on the map around the first battle: a player who
// lost it must be pointed back at it, one who won it must not.
#include <gtest/gtest.h>

#include <vector>

#include "src/campaign/bottom_button.h"
#include "src/economy/statistics.h"
#include "src/tutorial/tutorial_fixture.h"
#include "src/tutorial/tutorial_step.h"

namespace drumfield::testing {
namespace {

class LobbyStepsTest : public TutorialTest {};

TEST_F(LobbyStepsTest, TheFirstBattleIsPointedAtUntilItIsWon) {
  constexpr int kSelectFirstBattle = 1;
  constexpr int kSelectSecondBattle = 14;
  struct Case {
    const char* name;
    double started, wins;
    std::vector<int> holding;  // on the map, no popup
  };
  const Case cases[] = {
      {"a new player", 0, 0, {kSelectFirstBattle}},
      {"back after losing the first battle", 1, 0, {kSelectFirstBattle}},
      {"back after losing it twice", 2, 0, {kSelectFirstBattle}},
      // Won, with nothing to upgrade in this profile: on to the second battle.
      {"back after winning it", 1, 1, {kSelectSecondBattle}},
  };
  for (const Case& c : cases) {
    FreshProfile();
    BottomButton::NoteSection(MenuSection::Battle);
    Statistics::Register(StatisticsType::StartBattle, c.started);
    Statistics::Register(StatisticsType::Win, c.wins);
    EXPECT_EQ(Holding(TutorialConfig::kLobbySet), c.holding) << c.name;
  }
}

}  // namespace
}  // namespace drumfield::testing

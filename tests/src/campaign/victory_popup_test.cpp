/*
 * Plays small battles to their end and checks what the result popup shows and what the player is
 * paid. The reward reaches PlayerResources when the battle finishes, so Claim only leaves for the
 * lobby, and Double adds the same reward once more after a watched advertisement. Popup, battle
 * and profile meet in one settlement, which remembers whether it was doubled or claimed. The tests
 * therefore read the balances before and after each step, and repeat steps to show that the second
 * one changes nothing.
 */
#include "src/campaign/victory_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/campaign/battle_finish.h"
#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;
using Reward = std::vector<ContentObject<ResourceId>>;

// Adds two readers to the battle fixture: one for the player's balances and counters, one for the
// settlement behind the open popup.
class VictoryPopupTest : public BattleResultTest {
 protected:
  // What the battle's end paid and registered, to compare before and after.
  struct Books {
    double gold = 0;
    double archers = 0;
    double wins = 0;
    double losses = 0;
    int conquered = 0;
    // Comparing whole snapshots lets one check catch a change in any of the five values.
    bool operator==(const Books&) const = default;
  };
  // Returns copies, so a snapshot keeps its values while the game goes on. The order of the list
  // must follow the order of the fields in Books.
  static Books Read() {
    return {PlayerResources::Data()[ResourceId::Gold], PlayerResources::Data()[ResourceId::Archer],
            Statistics::Get(StatisticsType::Win), Statistics::Get(StatisticsType::Lose),
            WorldMap::Data().totalConquered};
  }
  // Needs a popup that is open with a settled result, because both the model and its settlement
  // are dereferenced unchecked.
  static const BattleSettlement& Paid(VictoryPopup& popup) { return *popup.model()->settlement; }
};

TEST_F(VictoryPopupTest, VictoryIsPaidWithTheConquestAndTheAdvertisementPaysItAgainAtOnce) {
  ads.rewardedReady = true;
  StartBattle();
  RunFor(1.1f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
  VictoryPopup& popup = ResultPopup();
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.contains(Int2{3, 1}));
  EXPECT_EQ(WorldMap::Data().totalConquered, 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), 1);
  // Leaving the game on this screen must not lose what the conquest paid.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 160);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 3);
  EXPECT_EQ(popup.list->children().size(), 2u);
  ASSERT_TRUE(DoubleShown(popup));

  popup.Double();
  // Double() only starts the advertisement; the frames let its answer arrive before the settlement
  // is read.
  Frames(2, kFrame);
  EXPECT_TRUE(Paid(popup).doubled);
  // The settlement holds the new total, while the player receives only the difference: gold goes
  // from 160 to 310, which is 10 at the start plus 300.
  EXPECT_EQ(Paid(popup).reward, (Reward{{ResourceId::Gold, 300}, {ResourceId::Archer, 6}}));
  // A watched advertisement is paid for at once: nothing waits for the claim.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 310);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 6);
  EXPECT_FALSE(DoubleShown(popup));
  popup.Double();  // the button is gone; a late second advertisement changes nothing
  Frames(2, kFrame);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 310);

  popup.Claim();
  popup.Claim();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 310);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 6);
  // Claim starts a scene change, so the lobby is looked for only after half a second of frames.
  RunFor(0.5f, kFrame);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "lobby");
  EXPECT_EQ(World::Instance(), nullptr);
}

TEST_F(VictoryPopupTest, AnAdvertisementNotWatchedLeavesTheRewardAndTheButton) {
  ads.rewardedReady = true;
  // The advertisement is ready, so the button shows, but it ends without having earned the
  // doubling.
  ads.watched = false;
  StartBattle();
  RunFor(1.1f, kFrame);
  VictoryPopup& popup = ResultPopup();
  popup.Double();
  Frames(2, kFrame);
  EXPECT_FALSE(Paid(popup).doubled);
  EXPECT_EQ(Paid(popup).reward[0].count, 150);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 160);
  EXPECT_TRUE(DoubleShown(popup));
}

TEST_F(VictoryPopupTest, DefeatPaysATenthNeverOffersDoublingAndConquersNothing) {
  // A tenth of 150 gold is 15. A tenth of 5 gems is less than one gem, so the expected reward has
  // no gem entry at all.
  Campaign().currentReward = {{ResourceId::Gold, 150}, {ResourceId::Gem, 5}};
  ads.rewardedReady = false;
  World& world = StartBattle();
  // The other battles here are won within 1.1 seconds. With this enemy added the battle is still
  // undecided after 1.2, so the leader's death decides it.
  FarEnemy(world);
  RunFor(1.2f, kFrame);
  KillLeader(world);
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), VictoryPopup::kDefeatName);
  VictoryPopup& popup = ResultPopup();
  EXPECT_FALSE(DoubleShown(popup));
  EXPECT_EQ(Paid(popup).reward, (Reward{{ResourceId::Gold, 15}}));
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.empty());
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 1);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 25);
  popup.Claim();
  popup.Claim();  // a second tap before the lobby loads pays nothing more
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 25);
}

// Whatever shows the result again (the popup opened again with its model, a
// redraw, the battle telling its end a second time), the end was committed
// once: the books do not move.
TEST_F(VictoryPopupTest, ShowingTheResultAgainNeverPaysTwice) {
  for (const bool doubleFirst : {false, true}) {
    SCOPED_TRACE(doubleFirst ? "after doubling" : "before doubling");
    ads.rewardedReady = true;
    // Only gold is put back for the second round. Archers and wins carry over from the first,
    // which is why the checks compare with a snapshot and not with fixed numbers.
    PlayerResources::Data()[ResourceId::Gold] = 10;
    World& world = StartBattle();
    RunFor(1.1f, kFrame);
    ASSERT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
    VictoryPopup& popup = ResultPopup();
    if (doubleFirst) {
      popup.Double();
      Frames(2, kFrame);
    }
    // The model is copied because the popup is closed below. The copy points to the same
    // settlement, so the later comparison is one of identity.
    const FinishPopupModel shown = *popup.model();
    const Books paid = Read();

    PopupManager& popups = *PopupManager::Instance();
    // Four ways to show the result again follow: a redraw, opening with the model after a close,
    // opening by name, and the battle reporting its end anew.
    popup.Populate();
    popups.ClosePopup();
    EXPECT_TRUE(popups.Open<VictoryPopup>(shown));
    popups.OpenPopup(VictoryPopup::kVictoryName);
    ASSERT_TRUE(world.hooks.reportResult);
    world.hooks.reportResult(BattleResult::Won);
    Frames(2, kFrame);
    EXPECT_EQ(Read(), paid);
    EXPECT_EQ(ResultPopup().model()->settlement, shown.settlement) << "the same end, shown again";
    EXPECT_EQ(DoubleShown(ResultPopup()), !doubleFirst);
    // Two rows, gold and archers, mean that the list was rebuilt and not appended to.
    EXPECT_EQ(ResultPopup().list->children().size(), 2u);
    if (!doubleFirst) {
      // Reopening must not use up the offer either: the doubling still works, and pays 150 on top
      // of the 160.
      ResultPopup().Double();
      Frames(2, kFrame);
      EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], paid.gold + 150) << "doubled once";
    }
  }
}

TEST_F(VictoryPopupTest, ClaimingWithoutDoublingPaysNothingMore) {
  // Without a ready advertisement the button stays hidden even after a victory.
  ads.rewardedReady = false;
  StartBattle();
  RunFor(1.1f, kFrame);
  VictoryPopup& popup = ResultPopup();
  EXPECT_FALSE(DoubleShown(popup));
  popup.Claim();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 160);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 3);
}

// The doubling's own rules, away from any popup.
TEST_F(VictoryPopupTest, OnlyAVictoryNotYetClaimedIsDoubledAndOnlyOnce) {
  struct Case {
    const char* name;
    bool won;
    bool claimFirst;
    double goldAfterTwoTries;
  };
  // Gold starts at 10; the victory pays 150, the defeat 15.
  const Case cases[] = {{"a victory", true, false, 310},
                        {"a claimed victory", true, true, 160},
                        {"a defeat", false, false, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerResources::Data()[ResourceId::Gold] = 10;
    // The reward is paid inside this call, so gold is already 160 or 25 before any claim.
    FinishPopupModel result = FinishBattle(c.won);
    ASSERT_NE(result.settlement, nullptr);
    EXPECT_EQ(result.won, c.won);
    if (c.claimFirst) {
      // The first claim is accepted and closes the settlement without adding gold; the second is
      // refused.
      EXPECT_TRUE(ClaimBattleReward(*result.settlement));
      EXPECT_FALSE(ClaimBattleReward(*result.settlement));
    }
    // Only the first case pays here: 10 + 150 + 150 = 310. The second attempt below is refused in
    // all three.
    const bool paid = DoubleBattleReward(*result.settlement);
    EXPECT_EQ(paid, c.won && !c.claimFirst);
    EXPECT_FALSE(DoubleBattleReward(*result.settlement));
    EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], c.goldAfterTwoTries);
  }
}

}  // namespace
}  // namespace drumfield::testing

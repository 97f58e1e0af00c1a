/*
 * Fights battles of the simulator with no scene and checks how the field is laid out, how plays
 * are answered and how a battle ends. Each test builds its own battle from a small cell, a deck of
 * the new profile and a fixed seed, so the tests share no state. Cards are played by their index
 * in the hand, which a helper looks up by id. Tests that need an ending call Step until IsOver and
 * only then read the Outcome.
 */
#include "src/simulation/simulated_battle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/unit_data.h"
#include "src/simulation/simulation_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using testing::CellOf;

// A missing card is a non-fatal failure: the test is marked failed but goes on with index 0, so
// later expectations may fail as well.
size_t CardIndex(const SimulatedBattle& battle, ResourceId id) {
  for (size_t i = 0; i < battle.Hand().size(); ++i)
    if (battle.Hand()[i].id == id) return i;
  ADD_FAILURE() << "no card " << ResourceIdName(id) << " in the hand";
  return 0;
}

TEST(SimulatedBattleTest, LaysOutTheFieldLikeTheBattleScene) {
  SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 3}}, 2), SimulatedDeck(SimulatedDecks::NewProfile()), 3);
  // Two pieces of ten rows from row 4; their obstacles shifted with them.
  EXPECT_EQ(battle.FinalRow(), BattleCore::kFirstChunkRow + 20);
  // The fixture's piece has obstacles at {-2, 2} and {3, 6}. The first is looked up in the first
  // copy; the second in the second copy, where row 6 becomes 10 + 6 = 16.
  EXPECT_TRUE(battle.IsObstacle({-2, BattleCore::kFirstChunkRow + 2}));
  EXPECT_TRUE(battle.IsObstacle({3, BattleCore::kFirstChunkRow + 16}));
  EXPECT_FALSE(battle.IsObstacle({0, BattleCore::kFirstChunkRow + 2}));
  int enemies = 0;
  for (const UnitData* unit : battle.Location().units) {
    if (unit->teamID != kEnemyTeam) continue;
    ++enemies;
    EXPECT_GE(unit->position.y, BattleCore::kFirstEnemyRow);
    EXPECT_LE(unit->position.y, battle.FinalRow());
  }
  EXPECT_EQ(enemies, 3);
  ASSERT_NE(battle.Location().GetLeader(), nullptr);
  EXPECT_EQ(battle.Location().GetLeader()->position, BattleCore::kLeaderCell);
  // The leader is no card of the hand.
  for (const auto& card : battle.Hand()) EXPECT_NE(card.id, ResourceId::HumanLeader);
}

TEST(SimulatedBattleTest, TheObserverSeesEveryPlayAndWhatTheBattleAnswered) {
  SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 2}}), SimulatedDecks::NewProfile(), 11);
  std::vector<SimulatedBattle::PlayAttempt> attempts;
  battle.observer = [&](const SimulatedBattle::PlayAttempt& attempt) { attempts.push_back(attempt); };
  const size_t peasant = CardIndex(battle, ResourceId::Peasant);
  // Play returns the refusal, so an empty answer means the card was accepted. No Step runs between
  // these plays, so the second Peasant meets a card that is still recharging.
  EXPECT_FALSE(battle.Play(peasant, {0, 0}));
  EXPECT_EQ(battle.Play(peasant, {1, 0}), CardRefusal::Recharging);
  EXPECT_EQ(battle.Play(99, {0, 0}), CardRefusal::NotInHand);
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_EQ(attempts[0].card.id, ResourceId::Peasant);
  EXPECT_FLOAT_EQ(attempts[0].manaBefore, BattleCore::kMaxMana);
  EXPECT_FALSE(attempts[0].refusal);
  // The accepted Peasant cost 1 mana, and with no time passed nothing has refilled it.
  EXPECT_FLOAT_EQ(attempts[1].manaBefore, BattleCore::kMaxMana - 1);
  // An index past the end of the hand is refused and still reported, which makes it the third
  // attempt.
  EXPECT_EQ(attempts[2].refusal, CardRefusal::NotInHand);
  EXPECT_EQ(battle.Outcome().cardsPlayed, 1);
}

TEST(SimulatedBattleTest, WithoutAttackersTheBattleIsWonAtTheFirstDecision) {
  SimulatedBattle battle(CellOf({}), SimulatedDecks::NewProfile(), 5);
  while (!battle.IsOver()) battle.Step();
  EXPECT_TRUE(battle.Outcome().won);
  EXPECT_FALSE(battle.Outcome().timedOut);
  // The first decision comes 1.05 s in, on the first step at or after it.
  EXPECT_NEAR(battle.Outcome().seconds, BattleCore::kThinkStartDelay + BattleCore::kThinkInterval,
              SimulatedBattle::kStepSeconds);
}

TEST(SimulatedBattleTest, AFallenLeaderLosesTheBattleAsThereIsNoAdvertisement) {
  SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 1}}), SimulatedDecks::NewProfile(), 5);
  UnitData* leader = battle.Location().GetLeader();
  ASSERT_NE(leader, nullptr);
  // A patch of minus the maximum brings the leader's health to zero without waiting for the goblin
  // to do it.
  leader->patched[StatId::Health] = -leader->GetMaxStat(StatId::Health);
  while (!battle.IsOver()) battle.Step();
  EXPECT_FALSE(battle.Outcome().won);
  EXPECT_FALSE(battle.Outcome().timedOut);
  EXPECT_EQ(battle.Core().GetStatus(), BattleCore::Status::Lost);
  EXPECT_EQ(battle.Outcome().leaderHealth, 0);
}

}  // namespace
}  // namespace drumfield

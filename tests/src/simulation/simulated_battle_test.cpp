#include "src/simulation/simulated_battle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/battle/unit_data.h"
#include "src/battle/world.h"
#include "src/simulation/battle_bot.h"
#include "src/simulation/simulation_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using testing::CellOf;

size_t CardIndex(const SimulatedBattle& battle, ResourceId id) {
  for (size_t i = 0; i < battle.Hand().size(); ++i)
    if (battle.Hand()[i].id == id) return i;
  ADD_FAILURE() << "no card " << ResourceIdName(id) << " in the hand";
  return 0;
}

TEST(SimulatedBattleTest, LaysOutTheFieldLikeTheBattleScene) {
  SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 3}}, 2), SimulatedDeck(SimulatedDecks::NewProfile()), 3);
  // Two pieces of ten rows from row 4; their obstacles shifted with them.
  EXPECT_EQ(battle.FinalRow(), World::kFirstChunkRow + 20);
  EXPECT_TRUE(battle.IsObstacle({-2, World::kFirstChunkRow + 2}));
  EXPECT_TRUE(battle.IsObstacle({3, World::kFirstChunkRow + 16}));
  EXPECT_FALSE(battle.IsObstacle({0, World::kFirstChunkRow + 2}));
  int enemies = 0;
  for (const UnitData* unit : battle.Location().units) {
    if (unit->teamID != kEnemyTeam) continue;
    ++enemies;
    EXPECT_GE(unit->position.y, World::kFirstEnemyRow);
    EXPECT_LE(unit->position.y, battle.FinalRow());
  }
  EXPECT_EQ(enemies, 3);
  ASSERT_NE(battle.Location().GetLeader(), nullptr);
  EXPECT_EQ(battle.Location().GetLeader()->position, World::kLeaderCell);
  // The leader is no card of the hand.
  for (const auto& card : battle.Hand()) EXPECT_NE(card.id, ResourceId::HumanLeader);
}

struct RefusalCase {
  const char* name;
  // Plays the cards that set the case up; then the last play is checked.
  std::function<CardPlayRefusal(SimulatedBattle&)> play;
  CardPlayRefusal expected;
};

TEST(SimulatedBattleTest, TheHandRefusesWhatTheCardRowsRefuse) {
  auto front = [](SimulatedBattle& b) { return b.Location().battleFront; };
  const std::vector<RefusalCase> cases = {
      {"a unit at the front", [&](SimulatedBattle& b) { return b.Play(CardIndex(b, ResourceId::Peasant), {0, front(b)}); },
       CardPlayRefusal::None},
      {"a unit past the front",
       [&](SimulatedBattle& b) { return b.Play(CardIndex(b, ResourceId::Peasant), {0, front(b) + 1}); },
       CardPlayRefusal::PastFront},
      {"beside the field", [&](SimulatedBattle& b) { return b.Play(CardIndex(b, ResourceId::Peasant), {5, 0}); },
       CardPlayRefusal::OutsideField},
      {"a meteor on the 2 mana left of 8",
       [&](SimulatedBattle& b) {
         b.Play(CardIndex(b, ResourceId::Archer), {1, 0});
         b.Play(CardIndex(b, ResourceId::Peasant), {-1, 0});
         b.Play(CardIndex(b, ResourceId::LionShield), World::kLeaderCell);
         return b.Play(CardIndex(b, ResourceId::MeteorFall), {0, 0});
       },
       CardPlayRefusal::NotEnoughMana},
      {"the shield again while it cools down",
       [&](SimulatedBattle& b) {
         b.Play(CardIndex(b, ResourceId::LionShield), World::kLeaderCell);
         return b.Play(CardIndex(b, ResourceId::LionShield), World::kLeaderCell);
       },
       CardPlayRefusal::CoolingDown},
      {"a meteor on an empty cell",
       [&](SimulatedBattle& b) { return b.Play(CardIndex(b, ResourceId::MeteorFall), {0, 0}); },
       CardPlayRefusal::NotPerformed},
      {"a card not in the hand", [&](SimulatedBattle& b) { return b.Play(99, {0, 0}); }, CardPlayRefusal::NoSuchCard},
  };
  for (const RefusalCase& c : cases) {
    SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 2}}), SimulatedDecks::NewProfile(), 11);
    int refusedPlays = 0;
    float manaAtRefusal = 0;
    battle.observer = [&](const SimulatedBattle::PlayAttempt& attempt) {
      if (attempt.refusal != CardPlayRefusal::None) {
        ++refusedPlays;
        manaAtRefusal = attempt.manaBefore;
      }
    };
    const CardPlayRefusal got = c.play(battle);
    EXPECT_EQ(got, c.expected) << c.name;
    if (c.expected != CardPlayRefusal::None) {
      // A refused card costs nothing.
      EXPECT_EQ(refusedPlays, 1) << c.name;
      EXPECT_FLOAT_EQ(battle.Mana(), manaAtRefusal) << c.name;
    }
  }
}

TEST(SimulatedBattleTest, ManaRegainsOnePointInFiveSecondsAndStopsAtEight) {
  SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 2}}), SimulatedDecks::NewProfile(), 5);
  ASSERT_EQ(battle.Play(CardIndex(battle, ResourceId::LionShield), World::kLeaderCell), CardPlayRefusal::None);
  EXPECT_FLOAT_EQ(battle.Mana(), World::kMaxMana - 3);
  for (int frame = 0; frame < 300; ++frame) battle.Step();  // 5 s
  EXPECT_NEAR(battle.Mana(), World::kMaxMana - 2, 1e-3);
  for (int frame = 0; frame < 900; ++frame) battle.Step();
  EXPECT_FLOAT_EQ(battle.Mana(), World::kMaxMana);
}

TEST(SimulatedBattleTest, WithoutAttackersTheBattleIsWonAtTheFirstDecision) {
  SimulatedBattle battle(CellOf({}), SimulatedDecks::NewProfile(), 5);
  while (!battle.IsOver()) battle.Step();
  EXPECT_TRUE(battle.Outcome().won);
  // The first decision comes 1.05 s in.
  EXPECT_NEAR(battle.Outcome().seconds, World::kThinkStartDelay + World::kThinkInterval, 2 * SimulatedBattle::kFrameSeconds);
}

}  // namespace
}  // namespace drumfield

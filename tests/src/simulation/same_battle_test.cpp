// The battle scene and the simulator fight the same battle: one seed and one
// list of plays, fought by the windowed game's scene (headless here, with
// its views, projectiles and effects) and by the simulator without any,
// end alike to the last bit of their state, on the same step.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "src/battle_view/field_pieces.h"
#include "src/battle_ui/spawn_thumb.h"
#include "src/scenes/gameplay_scene_fixture.h"
#include "src/simulation/simulated_battle.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

struct Play {
  ResourceId card;
  Int2 cell;
};

// The list of plays, as a player of both battles would make them: the same
// state on the same step gives the same plays.
std::optional<Play> PlayAt(int64_t step, const BattleCore& core) {
  const LocationData& location = core.Location();
  if (step == 20) return Play{ResourceId::Peasant, {0, 0}};
  if (step == 45) return Play{ResourceId::Archer, {1, -1}};
  if (step > 100 && step % 40 == 0) {
    // A meteor on the enemy nearest the front, once one is near enough.
    const UnitData* enemy = location.GetClosest({0, location.battleFront},
                                                [](const UnitData& u) { return u.teamID == kEnemyTeam; });
    if (enemy && enemy->position.y <= location.battleFront + 6 && !core.Refusal(ResourceId::MeteorFall))
      return Play{ResourceId::MeteorFall, enemy->position};
    if (!core.Refusal(ResourceId::Peasant)) return Play{ResourceId::Peasant, {int(step % 3) - 1, location.battleFront}};
    if (!core.Refusal(ResourceId::Archer)) return Play{ResourceId::Archer, {int(step % 5) - 2, location.battleFront}};
  }
  return std::nullopt;
}

struct End {
  BattleCore::Status status;
  int64_t steps;
  uint64_t digest;
  int cardsPlayed;
};

class SameBattleTest : public GameplaySceneTest {
 protected:
  static constexpr int64_t kMaxSteps = 6000;

  void SetUp() override {
    GameplaySceneTest::SetUp();
    Campaign().currentChunks = {kPiece, kPieceWithRock};
    Campaign().currentTotalChunks = 3;
    SetEnemies({{ResourceId::Goblin, 1, 3}, {ResourceId::Archer, 1, 1}});
  }

  // The battle scene, its cards played through the hand's own cards.
  End FightInTheScene(uint64_t& seed) {
    World& world = StartBattle();
    BattleCore& core = world.Core();
    seed = core.Log().seed;
    while (!core.IsOver() && core.Steps() < kMaxSteps) {
      if (auto play = PlayAt(core.Steps(), core)) {
        engine::Node* card = engine::Node::FindAnywhere("unit." + ResourceIdName(play->card));
        EXPECT_NE(card, nullptr) << ResourceIdName(play->card);
        if (card) card->GetBehaviour<SpawnThumb>()->Act(play->cell);
      }
      // A frame of the scene runs at most one step of the battle.
      const int64_t before = core.Steps();
      while (core.Steps() == before && !core.IsOver()) Frames(1, kFrame);
    }
    return {core.GetStatus(), core.Steps(), core.Digest(), core.CardsPlayed()};
  }

  End FightInTheSimulator(uint64_t seed) {
    FieldPieces pieces;
    SimulatedCell cell;
    cell.enemies = Campaign().currentEnemies;
    cell.pieceNames = Campaign().currentChunks;
    cell.pieces = pieces.LoadAll(cell.pieceNames);
    cell.totalPieces = Campaign().currentTotalChunks;
    const UnitsData& cards = Units::Data();
    SimulatedDeck deck{cards.deck, cards.spellDeck, cards.levels};
    SimulatedBattle battle(cell, deck, seed);
    BattleCore& core = battle.Core();
    while (!battle.IsOver() && core.Steps() < kMaxSteps) {
      if (auto play = PlayAt(core.Steps(), core)) {
        const auto& hand = battle.Hand();
        for (size_t i = 0; i < hand.size(); ++i)
          if (hand[i].id == play->card) battle.Play(i, play->cell);
      }
      battle.Step();
    }
    return {core.GetStatus(), core.Steps(), core.Digest(), core.CardsPlayed()};
  }
};

TEST_F(SameBattleTest, TheSceneAndTheSimulatorEndTheSameBattleAlike) {
  uint64_t seed = 0;
  const End scene = FightInTheScene(seed);
  const End simulated = FightInTheSimulator(seed);
  ASSERT_TRUE(scene.status == BattleCore::Status::Won || scene.status == BattleCore::Status::Lost)
      << "the battle was not decided in " << kMaxSteps << " steps";
  EXPECT_GT(scene.cardsPlayed, 3);
  EXPECT_EQ(BattleStatusName(simulated.status), std::string(BattleStatusName(scene.status)));
  EXPECT_EQ(simulated.steps, scene.steps);
  EXPECT_EQ(DigestText(simulated.digest), DigestText(scene.digest));
  EXPECT_EQ(simulated.cardsPlayed, scene.cardsPlayed);
}

}  // namespace
}  // namespace drumfield::testing

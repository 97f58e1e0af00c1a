/*
 * Checks that a battle's rewards land in the player's balances. The simulation's location pays
 * into a PlayerBattleEconomy, and each kill also sends a pick message, collected here to check its
 * amount and starting point.
 */
#include "src/battle_ui/player_battle_economy.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "src/economy/pick_resource.h"
#include "src/economy/player_resources.h"
#include "src/framework/modules/rx.h"
#include "src/battle/simulation_fixture.h"

namespace drumfield::testing {
namespace {

// A headless battle paying into the player's real balances.
class PlayerBattleEconomyTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    Rx::Subscribe(RewardMessages::MSG_PICK_RESOURCES,
                  [this](const std::any& data) { picks.push_back(std::any_cast<PickResource>(data)); });
    location.economy = &paying;
  }
  void TearDown() override {
    SimulationTest::TearDown();
  }

  PlayerBattleEconomy paying{host};
  std::vector<PickResource> picks;
};

TEST_F(PlayerBattleEconomyTest, ABattleStartsWithNoPointsAndFullMana) {
  // Leftovers from an earlier battle: the start must replace them, as adding would give 10 mana
  // instead of 8.
  PlayerResources::Data()[ResourceId::BattlePoints] = 99;
  PlayerResources::Data()[ResourceId::Mana] = 2;
  paying.StartBattle(8);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::BattlePoints], 0);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Mana], 8);
}

TEST_F(PlayerBattleEconomyTest, KillPointsAreCreditedAndFlyFromWhereTheEnemyWasDrawn) {
  UnitData& drawn = Place(ResourceId::Goblin, {1, 10}, kEnemyTeam);
  // Set off the centre of cell (1, 10), so the pick can match only if it starts from the drawn
  // position.
  ViewOf(drawn).drawnAt = engine::Vec3{1.5f, 0, 9.25f};
  // Turned off after the goblin is placed, so only the troll lacks a view and its pick starts from
  // its cell's world position.
  host.withViews = false;
  UnitData& unseen = Place(ResourceId::Troll, {-2, 12}, kEnemyTeam);
  const double drawnPoints = drawn.GetMaxStat(StatId::Attack) * drawn.GetMaxStat(StatId::Defense);
  const double unseenPoints = unseen.GetMaxStat(StatId::Attack) * unseen.GetMaxStat(StatId::Defense);

  location.Kill(drawn);
  location.Kill(unseen);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::BattlePoints], drawnPoints + unseenPoints);
  ASSERT_EQ(picks.size(), 2u);
  struct Expected {
    double value;
    engine::Vec3 from;
  };
  const Expected expected[] = {{drawnPoints, {1.5f, 0, 9.25f}}, {unseenPoints, host.CellToWorld({-2, 12})}};
  for (size_t i = 0; i < picks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(picks[i].entity, ResourceId::BattlePoints);
    EXPECT_EQ(picks[i].value, expected[i].value);
    EXPECT_EQ(picks[i].position, expected[i].from);
    EXPECT_EQ(picks[i].type, PickResourceType::World);
  }
}

}  // namespace
}  // namespace drumfield::testing

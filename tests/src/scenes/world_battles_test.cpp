// Every battle cell of the worlds that ship with a map starts a real battle:
// the field is laid from the cell's own pieces, the enemies stand on free
// cells of it and the leader waits at the near end.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <set>
#include <string>

#include "src/battle_view/floor_decor.h"
#include "src/campaign/world_data.h"
#include "src/scenes/battle_templates.h"
#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

class WorldBattlesTest : public GameplaySceneTest, public ::testing::WithParamInterface<WorldId> {
 protected:
  void SetUp() override {
    GameplaySceneTest::SetUp();
    RegisterBattleTemplates();
  }
};

// The floor sprite of the first field piece and of the ground before it.
std::pair<engine::SpritePtr, engine::SpritePtr> GroundAndFirstPieceFloors(World& world) {
  engine::SpritePtr ground, first;
  for (auto& child : world.node()->children()) {
    auto* floor = child->GetBehaviourInChildren<FloorDecor>(true);
    if (!floor) continue;
    if (!child->GetBehaviour<Chunk>()) {
      ground = floor->sprite;
    } else if (!first) {
      first = floor->sprite;
    }
  }
  return {ground, first};
}

TEST_P(WorldBattlesTest, EveryBattleCellStartsItsBattle) {
  const std::optional<WorldData> data = WorldData::Load(GetParam());
  ASSERT_TRUE(data.has_value());
  for (const WorldCellData& cell : data->cells) {
    if (cell.isDecor) continue;
    const engine::Int2 pos = cell.GridPosition();
    SCOPED_TRACE(std::to_string(pos.x) + "," + std::to_string(pos.y));
    WorldData::FillCurrentBattle(Campaign(), cell);
    World& world = StartBattle();

    const std::set<std::string> pieces(cell.chunks.begin(), cell.chunks.end());
    int laid = 0;
    for (auto& child : world.node()->children()) {
      if (!child->GetBehaviour<Chunk>()) continue;
      ++laid;
      EXPECT_TRUE(pieces.contains("Chunks/" + child->name())) << child->name();
    }
    EXPECT_EQ(laid, cell.totalChunks);
    auto [ground, first] = GroundAndFirstPieceFloors(world);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ground, first) << "the leader's ground wears the first piece's floor";

    const int expected = std::accumulate(cell.enemies.begin(), cell.enemies.end(), 0,
                                         [](int sum, const EnemySpawnInfo& e) { return sum + e.count; });
    const auto enemies = Team(world, kEnemyTeam);
    EXPECT_EQ(int(enemies.size()), expected) << "room on the field for every enemy";
    for (UnitData* enemy : enemies) EXPECT_FALSE(world.IsObstacle(enemy->position));
    ASSERT_NE(world.Location().GetLeader(), nullptr);
    EXPECT_FALSE(world.IsObstacle(world.Location().GetLeader()->position));
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldBattlesTest,
                         ::testing::Values(WorldId::Grimwald, WorldId::IceWorld, WorldId::Deserts, WorldId::HellWorld),
                         [](const ::testing::TestParamInfo<WorldId>& info) { return EnumName(info.param); });

}  // namespace
}  // namespace drumfield::testing

/*
 * Builds the registered battle templates and checks the resulting node trees: field pieces, the
 * start ground, effects and a world map. Build makes an instance, and the helpers reduce it to
 * plain data: Footprints gives the blocked cells, FloorRows the stretch of z under the floor, and
 * Passable searches those blocked cells for a way through. The world test instead compares the
 * tree with the data loaded for the same world.
 */
#include "src/scenes/battle_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "src/battle_view/chunk.h"
#include "src/battle_view/decor.h"
#include "src/battle_view/floor_decor.h"
#include "src/battle_view/fx_animation.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_data.h"
#include "src/framework/modules/asset_db.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using engine::Node;

class BattleTemplatesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterBattleTemplates();
  }
  void TearDown() override {
    EngineTest::TearDown();
  }
  // Gives null for an unknown path, which callers must assert on before use. Each instance hangs
  // under a new parent of its own.
  static Node* Build(const std::string& path) {
    auto objectTemplate = engine::Templates::Find(path);
    if (!objectTemplate) return nullptr;
    return engine::Templates::Instantiate(objectTemplate, Node::Create("Parent"));
  }
};

// The cells a decor keeps clear, as the battle reads them: its cell rounded,
// widened by half its size each way.
std::set<std::pair<int, int>> Footprints(Node* chunk) {
  std::vector<Decor*> decors;
  chunk->CollectBehavioursInChildren(decors, true);
  std::set<std::pair<int, int>> cells;
  for (Decor* decor : decors) {
    const auto p = decor->node()->transform.localPosition;
    // In the default rounding mode halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes
    // 2.
    const int x = int(std::nearbyint(p.x)), z = int(std::nearbyint(p.z));
    // Integer halves make the footprint odd: sizes 2 and 3 both cover three cells, size 1 only the
    // centre. A decor at (2, 5), 2 wide and 1 high, blocks (1, 5), (2, 5) and (3, 5).
    for (int dz = -(decor->height / 2); dz <= decor->height / 2; ++dz) {
      for (int dx = -(decor->width / 2); dx <= decor->width / 2; ++dx) cells.insert({x + dx, z + dz});
    }
  }
  return cells;
}

// The nearest and farthest scene z the floor tiles under `root` cover.
std::pair<float, float> FloorRows(Node* root) {
  std::vector<FloorDecor*> floors;
  root->CollectBehavioursInChildren(floors, true);
  // The limits start inside out, so a root without any drawn tile returns 1e9 and -1e9 and fails
  // the callers' coverage checks.
  float nearest = 1e9f, farthest = -1e9f;
  for (FloorDecor* floor : floors) {
    std::vector<engine::SpriteRenderer*> tiles;
    floor->node()->CollectBehavioursInChildren(tiles, true);
    for (auto* tile : tiles) {
      if (!tile->sprite) continue;
      // The local z stands for the scene z, which holds as long as the tile's parents add no
      // offset.
      const float z = tile->node()->transform.localPosition.z;
      // The sprite's height lies along z. A sprite 2 units high at scale 3 has a half of 3, so at
      // z 4 it covers 1 to 7.
      const float half = tile->sprite->WorldSize().y * tile->node()->transform.localScale.y / 2;
      nearest = std::min(nearest, z - half);
      farthest = std::max(farthest, z + half);
    }
  }
  return {nearest, farthest};
}

// Whether a walker (eight directions) gets from the first row to the last.
bool Passable(const std::set<std::pair<int, int>>& blocked, int height) {
  const int half = Chunk::kWidth / 2;
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> open;
  // The search starts from every clear cell of row 0 at once; if the row is fully blocked the list
  // stays empty and the answer is false.
  for (int x = -half; x <= half; ++x) {
    if (!blocked.contains({x, 0})) open.push_back({x, 0});
  }
  while (!open.empty()) {
    auto [x, z] = open.back();
    open.pop_back();
    // A cell may be pushed by several neighbours, and by itself when dx and dz are both 0. Only
    // its first visit counts, which is what ends the loop.
    if (!seen.insert({x, z}).second) continue;
    if (z == height - 1) return true;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, nz = z + dz;
        // Only the target cell is tested, so a diagonal step may pass between two blocked cells:
        // with (1, 0) and (0, 1) blocked, (0, 0) still reaches (1, 1).
        if (nx < -half || nx > half || nz < 0 || nz >= height || blocked.contains({nx, nz})) continue;
        open.push_back({nx, nz});
      }
    }
  }
  return false;
}

TEST_F(BattleTemplatesTest, FieldPiecesJoinAndLeaveAWayThrough) {
  // Without this an empty list would pass, as the loop would check nothing.
  ASSERT_FALSE(ChunkTemplateNames().empty());
  for (const std::string& name : ChunkTemplateNames()) {
    SCOPED_TRACE(name);
    Node* root = Build(name);
    ASSERT_NE(root, nullptr);
    auto* chunk = root->GetBehaviour<Chunk>();
    ASSERT_NE(chunk, nullptr);
    // Decor is required below and must keep off the first and last rows, so a piece needs at least
    // one row between them.
    ASSERT_GT(chunk->height, 2);

    std::vector<FloorDecor*> floors;
    root->CollectBehavioursInChildren(floors, true);
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_NE(floors[0]->sprite, nullptr);
    std::vector<engine::SpriteRenderer*> tiles;
    floors[0]->node()->CollectBehavioursInChildren(tiles, true);
    ASSERT_FALSE(tiles.empty());
    for (auto* tile : tiles) EXPECT_EQ(tile->sprite, floors[0]->sprite);
    // The floor covers every row of the piece, from half a cell before it.
    auto [nearest, farthest] = FloorRows(root);
    EXPECT_LE(nearest, -0.5f);
    // Rows are centred on whole numbers: a piece of 10 rows needs floor from -0.5 to 9.5.
    EXPECT_GE(farthest, chunk->height - 0.5f);

    std::vector<Decor*> decors;
    root->CollectBehavioursInChildren(decors, true);
    EXPECT_FALSE(decors.empty());
    for (Decor* decor : decors) EXPECT_NE(decor->sprite, nullptr) << decor->node()->name();

    const auto blocked = Footprints(root);
    for (auto [x, z] : blocked) {
      EXPECT_GE(x, -Chunk::kWidth / 2);
      EXPECT_LE(x, Chunk::kWidth / 2);
      // The first and the last row stay clear, so pieces join in any order.
      EXPECT_GT(z, 0);
      EXPECT_LT(z, chunk->height - 1);
    }
    // Clear end rows alone don't prove a way through, since decor could still wall off a row in
    // the middle.
    EXPECT_TRUE(Passable(blocked, chunk->height));
  }
}

TEST_F(BattleTemplatesTest, TheStartGroundReachesTheFirstPieceWithoutObstacles) {
  Node* root = Build("Field/start");
  ASSERT_NE(root, nullptr);
  std::vector<Decor*> decors;
  root->CollectBehavioursInChildren(decors, true);
  EXPECT_TRUE(decors.empty());
  auto [nearest, farthest] = FloorRows(root);
  // From the back of the path grid, behind the leader on row -5, to the
  // first piece, which starts half a cell before row 4.
  EXPECT_LE(nearest, -20.5f);
  EXPECT_GE(farthest, 3.5f);
}

TEST_F(BattleTemplatesTest, EffectsShowTheirArtAndFade) {
  // The doubled backslash is a C++ escape, so the path asked for is Fx\spawn2 with a single one.
  // The shield uses a forward slash, and both forms have to be found.
  for (const char* name : {"Fx\\spawn2", "Fx\\meteor", "Fx\\meteorFall", "Fx\\icepeaks", "Fx\\rage",
                           "Fx\\destroy", "Buffs/shield"}) {
    SCOPED_TRACE(name);
    Node* root = Build(name);
    ASSERT_NE(root, nullptr);
    std::vector<engine::SpriteRenderer*> renderers;
    root->CollectBehavioursInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    EXPECT_NE(renderers[0]->sprite, nullptr);
    std::vector<FxAnimation*> animations;
    root->CollectBehavioursInChildren(animations, true);
    EXPECT_FALSE(animations.empty());
  }
  EXPECT_EQ(engine::Templates::Find("Fx\\nothing"), nullptr);
}

TEST_F(BattleTemplatesTest, AnEffectGrowsAndFadesOverItsDuration) {
  Node* root = Build("Fx\\destroy");
  ASSERT_NE(root, nullptr);
  std::vector<FxAnimation*> animations;
  root->CollectBehavioursInChildren(animations, true);
  ASSERT_EQ(animations.size(), 1u);
  FxAnimation* animation = animations[0];
  auto* renderer = animation->GetBehaviour<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  // One frame lets the animation take its first step, so the growth below is measured from an
  // early animated scale.
  Frames(1);
  const float firstScale = animation->node()->transform.localScale.x;
  // The extra 0.1 s makes sure the end is passed; the scale and alpha must then rest on their end
  // values and not run on.
  RunFor(animation->duration + 0.1f);
  EXPECT_NEAR(animation->node()->transform.localScale.x, animation->endScale, 1e-4);
  EXPECT_GT(animation->node()->transform.localScale.x, firstScale);
  EXPECT_NEAR(renderer->color.a, animation->endAlpha, 1e-4);
}

TEST_F(BattleTemplatesTest, TheWorldTemplateHoldsEveryCellOfItsFile) {
  auto data = WorldData::Load(WorldId::Grimwald);
  ASSERT_TRUE(data.has_value());
  Node* root = Build("Worlds/Grimwald");
  ASSERT_NE(root, nullptr);
  std::vector<WorldCell*> cells;
  root->CollectBehavioursInChildren(cells, true);
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(cells.size(), data->cells.size());
  int battleCells = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const WorldCellData& authored = data->cells[i];
    WorldCell* cell = cells[i];
    // Cells are paired by index, so the template must also keep the order of the loaded data.
    EXPECT_EQ(cell->GetPosition(), authored.GridPosition());
    EXPECT_EQ(cell->isDecor, authored.isDecor);
    EXPECT_EQ(cell->enemies, authored.enemies);
    EXPECT_EQ(cell->chunks, authored.chunks);
    EXPECT_EQ(cell->root, cell->node());
    EXPECT_FALSE(cell->renderers.empty());
    if (!cell->isDecor) ++battleCells;
  }
  EXPECT_EQ(battleCells, data->BattleCellCount());
  // Worlds without a file have no template.
  EXPECT_EQ(engine::Templates::Find("Worlds/Shell"), nullptr);
}

}  // namespace
}  // namespace drumfield

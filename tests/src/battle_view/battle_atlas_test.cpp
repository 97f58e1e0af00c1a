#include "src/battle_view/battle_atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/draw_batches.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface_renderer.h"
#include "src/art/art_asset_provider.h"
#include "src/battle/location_data.h"
#include "src/battle/world_event.h"
#include "src/battle_view/unit.h"
#include "src/framework/core/enum_names.h"
#include "src/scenes/battle_templates.h"
#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

constexpr Int2 kPhoneScreen{540, 960};
const ResourceId kFriends[] = {ResourceId::Peasant, ResourceId::Archer};
const ResourceId kFoes[] = {ResourceId::Goblin, ResourceId::Orc};

// A battle in full swing on the game's own field pieces and pictures: two
// armies at the front, projectiles and floating numbers in the air, a dozen
// units flashing from hits (a flash is an added draw of the unit's
// silhouette, two more calls each).
class BattleAtlasTest : public GameplaySceneTest {
 protected:
  void SetUp() override {
    GameplaySceneTest::SetUp();
    RegisterArtProvider();
    RegisterBattleTemplates();
    Campaign().currentChunks = {"Chunks/grove", "Chunks/meadow", "Chunks/stones"};
    Campaign().currentTotalChunks = 3;
  }

  static void PrepareAtlas() {
    std::vector<std::string> players{ResourceIdName(ResourceId::HumanLeader)};
    for (ResourceId id : kFriends) players.push_back(ResourceIdName(id));
    std::vector<std::string> enemies;
    for (ResourceId id : kFoes) enemies.push_back(ResourceIdName(id));
    BattleAtlas::Prepare(players, enemies);
  }

  World& BusyBattle(bool packed) {
    World& world = StartBattle();
    if (packed) BattleAtlas::AdoptFieldPictures(*world.node());
    LocationData& location = world.Location();
    for (int i = 0; i < 30; ++i) {
      const ResourceId friendly = kFriends[i % 2], foe = kFoes[i % 2];
      location.Spawn(location.FindFreePositionNearPoint({-4 + i % 9, -2 + i / 9}, friendly), friendly, 1,
                     kPlayerTeam, {0, 1});
      location.Spawn(location.FindFreePositionNearPoint({-4 + i % 9, 3 + i / 9}, foe), foe, 1, kEnemyTeam, {0, -1});
    }
    location.RecalculateBattleFront();
    RunFor(1.5f, kFrame);
    UnitData* leader = location.GetLeader();
    const BulletType looks[] = {BulletType::Arrow, BulletType::Fireball, BulletType::Blueball};
    int flashed = 0;
    for (UnitData* unit : location.units) {
      if (unit->teamID != kEnemyTeam || !unit->IsAlive()) continue;
      if (flashed < 12 && unit->avatar) {
        unit->avatar->Flash();
        ++flashed;
      }
      if (leader && flashed % 2 == 0) {
        WorldEvent shot;
        shot.actor = leader;
        shot.target = unit;
        shot.location = &location;
        world.Core().SendBullet(shot, looks[flashed % 3]);
      }
      world.HealthChanged(*unit, -(1 + flashed % 9));
    }
    Frames(3, kFrame);
    return world;
  }

  static const engine::DrawList& Frame() {
    static engine::DrawList list;
    engine::RenderPasses::BuildFrame(list, kPhoneScreen);
    return list;
  }
};

TEST_F(BattleAtlasTest, ABusyBattleFrameStaysWithinItsDrawCallBudget) {
  PrepareAtlas();
  ASSERT_FALSE(BattleAtlas::Pages().empty());
  World& world = BusyBattle(true);
  ASSERT_GE(world.Location().units.size(), 50u);

  const engine::DrawList& frame = Frame();
  size_t fromAtlas = 0;
  for (const engine::DrawQuad& q : frame.quads()) fromAtlas += q.texture == BattleAtlas::Pages()[0] ? 1 : 0;
  // Every unit and its shadow, the marks under the player's units, the projectiles.
  EXPECT_GE(fromAtlas, 2 * world.Location().units.size());
  EXPECT_LE(engine::CountDrawCalls(frame), kBattleFrameDrawCallBudget);
}

TEST_F(BattleAtlasTest, UnitsNobodyPreparedStillDrawFromTheirOwnPictures) {
  PrepareAtlas();
  World& world = StartBattle();
  LocationData& location = world.Location();
  UnitData& skeleton = location.Spawn({0, 2}, ResourceId::Skeleton, 1, kEnemyTeam, {0, -1});
  Frames(2, kFrame);
  ASSERT_NE(skeleton.avatar, nullptr);
  const auto* view = static_cast<Unit*>(skeleton.avatar);
  ASSERT_NE(view->sr->sprite, nullptr);
  EXPECT_NE(view->sr->sprite->texture, BattleAtlas::Pages()[0]);
  EXPECT_EQ(view->sr->sprite->texture->width(), UnitSpriteProvider::kFramePixels);
}

// The same frame drawn from the units' own pictures and from the atlas
// shows the same pixels: trimming the frames' margins moves nothing.
TEST_F(BattleAtlasTest, TheAtlasDrawsTheSameFrameAsTheOwnPictures) {
  World& world = BusyBattle(false);
  engine::SurfaceRenderer own, packed;
  ASSERT_TRUE(own.Resize(kPhoneScreen));
  ASSERT_TRUE(packed.Resize(kPhoneScreen));
  const size_t callsBefore = engine::CountDrawCalls(Frame());
  own.Draw(Frame());

  PrepareAtlas();
  BattleAtlas::AdoptFieldPictures(*world.node());
  // The views took their frames before the atlas existed; hand them the packed copies.
  for (const engine::WorldDrawable* drawable : engine::WorldDrawable::all()) {
    if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(const_cast<engine::WorldDrawable*>(drawable)))
      renderer->sprite = BattleAtlas::Frame(renderer->sprite);
  }
  packed.Draw(Frame());
  EXPECT_LT(engine::CountDrawCalls(Frame()), callsBefore);

  // The software rasteriser these pictures are drawn with puts a quad's
  // corners on whole pixels, so a trimmed frame may sit up to a pixel away
  // from where its whole frame sat (a GPU keeps the exact place). Compared
  // in blocks of a few pixels, the frames must show the same picture.
  constexpr int kBlock = 6;
  double total = 0, worstBlock = 0;
  for (int by = 0; by + kBlock <= kPhoneScreen.y; by += kBlock) {
    for (int bx = 0; bx + kBlock <= kPhoneScreen.x; bx += kBlock) {
      double sumA[3] = {}, sumB[3] = {};
      for (int y = by; y < by + kBlock; ++y) {
        for (int x = bx; x < bx + kBlock; ++x) {
          const engine::Rgba a = own.PixelAt(x, y), b = packed.PixelAt(x, y);
          sumA[0] += a.r, sumA[1] += a.g, sumA[2] += a.b;
          sumB[0] += b.r, sumB[1] += b.g, sumB[2] += b.b;
          total += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
        }
      }
      for (int c = 0; c < 3; ++c) worstBlock = std::max(worstBlock, std::fabs(sumA[c] - sumB[c]) / (kBlock * kBlock));
    }
  }
  const double meanPerChannel = total / (3.0 * kPhoneScreen.x * kPhoneScreen.y);
  EXPECT_LT(meanPerChannel, 0.01);
  EXPECT_LT(worstBlock, 0.15);
  const std::filesystem::path folder(::testing::TempDir());
  own.SavePng((folder / "battle_atlas_own_pictures.png").string());
  packed.SavePng((folder / "battle_atlas_packed.png").string());
}

}  // namespace
}  // namespace drumfield::testing

/*
 * Checks which battle the hand reads when no host has been registered, and how world positions
 * turn into grid cells. With a World alive, the current host hands out that world's own core and
 * target node; once the world's node is destroyed and flushed, both lookups return null again.
 */
#include "src/battle_ui/battle_hand_host.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "src/battle/grid_space.h"
#include "src/battle_view/world.h"

namespace drumfield {
namespace {

TEST(BattleHandHostTest, WithoutARegisteredHostTheHandReadsTheBattleController) {
  BattleHandHost::Register(nullptr);
  EXPECT_EQ(BattleHandHost::Current(), nullptr);
  World* world = engine::Node::Create("World")->AddBehaviour<World>();
  world->subTarget = engine::Node::Create("SubTarget");
  BattleHandHost* host = BattleHandHost::Current();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(&host->Core(), &world->Core());
  EXPECT_EQ(BattleHandHost::CurrentCore(), &world->Core());
  EXPECT_EQ(host->SubTarget(), world->subTarget);
  engine::Node::Destroy(world->node());
  engine::Node::FlushDestroyed();
  EXPECT_EQ(BattleHandHost::Current(), nullptr);
  EXPECT_EQ(BattleHandHost::CurrentCore(), nullptr);
}

TEST(BattleHandHostTest, CellsRoundHalvesToTheEvenNeighbour) {
  struct Case {
    engine::Vec3 pos;
    engine::Int2 cell;
  };
  // Halves go to the even side: -0.5 becomes 0 and -1.5 becomes -2, while 1.49 is plainly 1.
  const Case cases[] = {{{2.5f, 0, 3.5f}, {2, 4}}, {{-0.5f, 7, -1.5f}, {0, -2}}, {{1.49f, 0, 0.51f}, {1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(GridSpace::WorldToCell(c.pos), c.cell);
  EXPECT_FLOAT_EQ(GridSpace::CellToWorld({3, -2}).z, -2);
}

}  // namespace
}  // namespace drumfield

/*
 * Spawns units into a location and checks what their pooled views show: markers, health bars, buff
 * effects, the shrink on death and the animator. Place makes the unit, the host hands it a view
 * from the pool, and ViewOf finds that view through the unit's avatar. Changes usually go in on
 * the simulation side, as events or buffs, and are read back from the view. Views outlive the
 * units they draw, so some tests give one view to a second unit and look for leftovers of the
 * first.
 */
#include "src/battle_view/unit.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/templates.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/battle/simulation_fixture.h"
#include "src/battle_view/unit_view_fixture.h"
#include "support/game_state.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

TEST_F(UnitViewTest, TeamMarkerAndBarColourFollowTheTeam) {
  UnitData& friendly = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Peasant, {1, 5}, kEnemyTeam);
  EXPECT_TRUE(ViewOf(friendly).team1marker->activeSelf());
  EXPECT_FALSE(ViewOf(enemy).team1marker->activeSelf());
  EXPECT_TRUE(Near(ViewOf(friendly).healthBar->color, Unit::kTeam1BarColor));
  EXPECT_TRUE(Near(ViewOf(enemy).healthBar->color, Unit::kEnemyBarColor));
}

TEST_F(UnitViewTest, HealthBarShowsFromTheFirstChangeUntilTheNextRevive) {
  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  Unit& view = ViewOf(leader);
  EXPECT_FALSE(view.healthMeter->activeSelf());
  EXPECT_FLOAT_EQ(view.HealthFill(), 1);

  // A hit for a quarter of the maximum leaves 1 - 1/4 = 0.75. The bar shows its fill by the x
  // scale of its node, so both numbers must agree.
  const double max = leader.GetMaxStat(StatId::Health);
  WorldEvent ev = Hit(leader, max / 4);
  leader.RecieveEvent(ev);
  EXPECT_TRUE(view.healthMeter->activeSelf());
  EXPECT_FLOAT_EQ(view.HealthFill(), 0.75f);
  EXPECT_FLOAT_EQ(view.healthBar->node()->transform.localScale.x, 0.75f);

  // A refresh without a change keeps the bar as it is.
  view.Actualize();
  EXPECT_TRUE(view.healthMeter->activeSelf());

  // What a revive does: the loss is cleared, then the view refreshed.
  leader.patched[StatId::Health] = 0;
  view.Actualize();
  EXPECT_FALSE(view.healthMeter->activeSelf());
  EXPECT_FLOAT_EQ(view.healthBar->node()->transform.localScale.x, 1);

  // Healing beyond the maximum shows the bar, full but not overfull.
  WorldEvent heal;
  heal.target = &leader;
  // The leader is already at full health, so these 5 points would push the fill above 1 if it were
  // not held there.
  heal.stats.Set(StatId::Health, 5);
  leader.RecieveEvent(heal);
  EXPECT_TRUE(view.healthMeter->activeSelf());
  EXPECT_FLOAT_EQ(view.HealthFill(), 1);
}

TEST_F(UnitViewTest, OnlyThePlayersLeaderTellsTheHudAboutItsChanges) {
  std::vector<UnitData*> told;
  // The callback writes into a local vector by reference, so the listener has to be unsubscribed
  // before the test returns.
  RxListenerPtr listener =
      Rx::Subscribe(Unit::MSG_LEADER_CHANGED, [&](const std::any& data) { told.push_back(std::any_cast<UnitData*>(data)); });
  UnitData& enemyLeader = Place(ResourceId::HumanLeader, {0, 9}, kEnemyTeam);
  UnitData& peasant = Place(ResourceId::Peasant, {1, 0}, kPlayerTeam);
  EXPECT_TRUE(told.empty());
  WorldEvent ev = Hit(peasant, 1);
  peasant.RecieveEvent(ev);
  ev = Hit(enemyLeader, 1);
  enemyLeader.RecieveEvent(ev);
  EXPECT_TRUE(told.empty());

  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), &leader);
  // Placing the leader has already sent the message, so the list is emptied to make sure the next
  // entry comes from the hit.
  told.clear();
  ev = Hit(leader, 1);
  leader.RecieveEvent(ev);
  ASSERT_FALSE(told.empty());
  // The panel is told after the bar has its new fill.
  EXPECT_TRUE(ViewOf(leader).healthMeter->activeSelf());
  Rx::Unsubscribe(listener);
}

class BuffEffectTest : public UnitViewTest {
 protected:
  // Keeps the registered shield template and puts in one that counts its builds. The odd position
  // of the new node lets a test see that the view moves it to its own origin.
  void SetUp() override {
    UnitViewTest::SetUp();
    previous_ = engine::Templates::Find("Buffs/shield");
    engine::Templates::Register("Buffs/shield", [this](engine::Node* parent) {
      ++built;
      engine::Node* node = engine::Node::Create("ShieldFx", parent);
      node->transform.localPosition = {5, 5, 5};
      return node;
    });
  }
  // The builder captures this test object, so the earlier template is registered again while the
  // object still exists.
  void TearDown() override {
    if (previous_) {
      engine::Templates::Register(previous_->path, previous_->build, previous_->primaryBehaviour);
    }
    UnitViewTest::TearDown();
  }
  int built = 0;

 private:
  engine::ObjectTemplate previous_;
};

TEST_F(BuffEffectTest, EffectObjectsAreMadeOnceAndReused) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  unit.TakeBuff(BuffId::Shield, 1);
  ASSERT_EQ(built, 1);
  // The view keeps an effect node under its buff id. Removing the buff only switches the node off,
  // so taking it again needs no second build.
  engine::Node* effect = view.buffs[BuffId::Shield].Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), view.node());
  EXPECT_EQ(effect->transform.localPosition, (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(effect->activeSelf());

  unit.RemoveBuff(BuffId::Shield);
  EXPECT_FALSE(effect->activeSelf());
  unit.TakeBuff(BuffId::Shield, 2);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(effect->activeSelf());

  // The view drawing another unit hides the effect of a buff that unit lacks.
  pool->Kill(&view);
  UnitData& other = Place(ResourceId::Orc, {1, 0}, kEnemyTeam);
  ASSERT_EQ(&ViewOf(other), &view);
  EXPECT_FALSE(effect->activeSelf());
  other.TakeBuff(BuffId::Shield, 1);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(effect->activeSelf());
}

TEST_F(BuffEffectTest, TheLastListedBuffGivesTheTint) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  const engine::Rgba rage{0.8f, 0, 0, 1}, freeze{0.3f, 0.3f, 0.8f, 1};
  // Buffs go on in the order rage, freeze, shield, and the tint changes with each. With shield and
  // freeze taken off, rage is the last one again and its colour returns.
  unit.TakeBuff(BuffId::Rage, 1);
  EXPECT_TRUE(Near(view.targetColor, rage));
  unit.TakeBuff(BuffId::Freeze, 1);
  EXPECT_TRUE(Near(view.targetColor, freeze));
  // The shield has no tint of its own: transparent black wins as the last one.
  unit.TakeBuff(BuffId::Shield, 1);
  EXPECT_TRUE(Near(view.targetColor, engine::Rgba::Clear()));
  unit.RemoveBuff(BuffId::Shield);
  unit.RemoveBuff(BuffId::Freeze);
  EXPECT_TRUE(Near(view.targetColor, rage));
  unit.RemoveBuff(BuffId::Rage);
  EXPECT_TRUE(Near(view.targetColor, engine::Rgba::Clear()));
}

class DeathTest : public UnitViewTest {
 protected:
  void SetUp() override {
    testing_support::UseGame({});
    UnitViewTest::SetUp();
    // The shrink runs on the game root, which outlives the battle scene.
    ASSERT_NE(Game::Root(), nullptr);
  }
  void TearDown() override {
    UnitViewTest::TearDown();
  }
};

TEST_F(DeathTest, TheViewShrinksThenGoesBackToThePool) {
  UnitData& unit = Place(ResourceId::Peasant, {3, 7}, kEnemyTeam);
  Unit& view = ViewOf(unit);
  pool->AnimateUnits(0);
  WorldEvent ev = Hit(unit, 1000);
  unit.RecieveEvent(ev);
  // The unit lets go of its view at once, while the view stays busy until the shrink has ended.
  EXPECT_EQ(unit.avatar, nullptr);
  EXPECT_TRUE(view.IsDying());
  view.Die();  // a second blow on the dead: one death only

  RunFor(0.15f);
  // After 0.15 s the scale must be near the middle, and after 0.45 s in all the view must be back
  // in the pool. The band from 0.3 to 0.7 leaves room for frame steps.
  const float half = view.node()->transform.localScale.x;
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.7f);
  EXPECT_EQ(pool->Busy().size(), 1u);

  RunFor(0.3f);
  EXPECT_TRUE(pool->Busy().empty());
  EXPECT_EQ(pool->Free(), (std::vector<Unit*>{&view}));
  EXPECT_FALSE(view.node()->activeSelf());
  // The pool reuses this node, so without a whole scale the next unit would appear shrunken.
  EXPECT_EQ(view.node()->transform.localScale, engine::Vec3::One());

  // Handed out again it is whole and alive.
  UnitData& next = Place(ResourceId::Peasant, {0, 0}, kEnemyTeam);
  EXPECT_EQ(&ViewOf(next), &view);
  EXPECT_FALSE(view.IsDying());
}

TEST_F(DeathTest, ThePlayersLeaderStaysOnTheField) {
  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  Unit& view = ViewOf(leader);
  view.Die();
  RunFor(0.5f);
  EXPECT_EQ(pool->Busy(), (std::vector<Unit*>{&view}));
  EXPECT_TRUE(view.node()->activeSelf());
  EXPECT_EQ(view.node()->transform.localScale, engine::Vec3::One());
}

TEST_F(DeathTest, AShrinkOutlivingTheBattleSceneDoesNothing) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 3}, kEnemyTeam);
  ViewOf(unit).Die();
  RunFor(0.1f);
  // This takes the UnitSystem away while the shrink is 0.1 s in. The host's pointer to it is
  // cleared so it cannot be used afterwards, and the next 0.5 s carry the shrink past its normal
  // end.
  engine::Node::Destroy(battle);
  host.pool = nullptr;
  RunFor(0.5f);
  EXPECT_EQ(UnitSystem::Instance(), nullptr);
}

TEST_F(DeathTest, AShrinkLeavesAViewAloneOnceItDrawsAnotherUnit) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 3}, kEnemyTeam);
  Unit& view = ViewOf(unit);
  WorldEvent ev = Hit(unit, 1000);
  unit.RecieveEvent(ev);
  RunFor(0.1f);
  // The pool takes the view back early and hands it to a new unit.
  pool->Kill(&view);
  UnitData& next = Place(ResourceId::Orc, {2, 3}, kEnemyTeam);
  ASSERT_EQ(&ViewOf(next), &view);
  // Long enough for the first unit's shrink to have ended. If it still acted on the view, the orc
  // would be scaled down or lose its view to the pool.
  RunFor(0.5f);
  EXPECT_EQ(view.node()->transform.localScale, engine::Vec3::One());
  EXPECT_EQ(pool->Busy(), (std::vector<Unit*>{&view}));
  EXPECT_TRUE(view.node()->activeSelf());
  EXPECT_EQ(view.Data(), &next);
}

TEST_F(UnitViewTest, TheDiggedTriggerPlaysOnTheViewsAnimator) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  ASSERT_TRUE(view.HasAnimator());
  auto* animator = view.node()->GetBehaviour<engine::Animator>();
  // One frame lets the animator enter its first state. The trigger also needs a frame before the
  // new state can be seen.
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  view.SetTrigger(UnitData::kDiggedTrigger);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Digged");
  RunFor(0.5f);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(view.sr->node()->transform.localPosition, (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace drumfield::testing

#include "src/battle_view/bullet_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "src/battle_view/bullet.h"
#include "src/battle/unit_data.h"
#include "src/battle/unit_view.h"
#include "src/framework/core/enum_names.h"
#include "src/battle_view/entity_systems_fixture.h"

namespace drumfield::testing {
namespace {

class BulletSystemTest : public EntitySystemsTest {
 protected:
  TargetStub archer{{0, 0}};
  TargetStub goblin{{0, 4}};
};

TEST_F(BulletSystemTest, InstanceIsTheScenesSystem) {
  ASSERT_NE(bullets, nullptr);
  EXPECT_EQ(bullets->node()->name(), "BulletSystem");
  engine::SceneManager::LoadSceneNow(kOtherScene);
  EXPECT_EQ(BulletSystem::Instance(), nullptr);
}

// Landing in the first frame at which the flight time has passed, the
// dismissal a fixed delay later, and reuse of the same entity afterwards,
// at several frame rates. The picture hands no hit over: the battle lands
// the hit itself, on its own clock.
TEST_F(BulletSystemTest, LandsOnArrivalIsDismissedLaterAndReused) {
  const float frameTimes[] = {0.0625f, 0.125f, 0.3f};
  for (float dt : frameTimes) {
    SCOPED_TRACE(dt);
    TargetStub from{{0, 0}}, to{{1, 3}};
    Bullet* bullet = bullets->SendBullet(Attack(from, to), BulletType::Arrow);
    ASSERT_NE(bullet, nullptr);
    const int flightFrames = int(std::ceil(Bullet::kFlightSeconds / dt));
    Frames(flightFrames - 1, dt);
    EXPECT_FALSE(bullet->finished);
    Frames(1, dt);
    EXPECT_TRUE(bullet->finished);

    const int delayFrames = int(std::ceil(Bullet::kDismissDelay / dt));
    Frames(delayFrames - 1, dt);
    EXPECT_TRUE(bullets->IsBusy(bullet));
    EXPECT_TRUE(bullet->node()->activeSelf());
    Frames(1, dt);
    EXPECT_FALSE(bullets->IsBusy(bullet));
    EXPECT_FALSE(bullet->node()->activeSelf());

    const int created = bullets->Seq();
    Bullet* next = bullets->SendBullet(Attack(from, to), BulletType::Fireball);
    EXPECT_EQ(next, bullet);
    EXPECT_EQ(bullets->Seq(), created);
    EXPECT_FALSE(next->finished);
    EXPECT_EQ(next->time, 0);
    Frames(flightFrames + delayFrames, dt);
    EXPECT_FALSE(bullets->IsBusy(next));
    EXPECT_TRUE(to.received.empty());
  }
  EXPECT_EQ(bullets->Seq(), 1);
}

TEST_F(BulletSystemTest, TargetDeadMidFlightGetsNothingAndBulletStillGoesBack) {
  Bullet* bullet = bullets->SendBullet(Attack(archer, goblin), BulletType::Arrow);
  Frames(2, 0.125f);
  goblin.alive = false;
  goblin.position = {3, 9};  // no longer followed
  Frames(2, 0.125f);
  EXPECT_TRUE(bullet->finished);
  EXPECT_TRUE(goblin.received.empty());
  EXPECT_TRUE(Near(bullet->Data.target, {0, 0, 4}));
  Frames(4, 0.125f);
  EXPECT_FALSE(bullets->IsBusy(bullet));
}

// A battle object freed while the bullet flies (its battle torn down under
// a pool that still runs): a freed target is no longer followed, and the
// picture still lands and goes back.
TEST_F(BulletSystemTest, ShooterOrTargetFreedMidFlightIsNeverReached) {
  struct Case {
    bool freeShooter;
    bool freeTarget;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(::testing::Message() << "shooter " << c.freeShooter << " target " << c.freeTarget);
    auto shooter = std::make_unique<TargetStub>(engine::Int2{0, 0});
    auto target = std::make_unique<TargetStub>(engine::Int2{0, 4});
    Bullet* bullet = bullets->SendBullet(Attack(*shooter, *target), BulletType::Arrow);
    Frames(2, 0.125f);
    if (c.freeShooter) shooter.reset();
    if (c.freeTarget) target.reset();
    Frames(2, 0.125f);
    EXPECT_TRUE(bullet->finished);
    EXPECT_TRUE(Near(bullet->Data.target, {0, 0, 4}));
    if (target) {
      EXPECT_TRUE(target->received.empty());
    }
    Frames(4, 0.125f);
    EXPECT_FALSE(bullets->IsBusy(bullet));
  }
}

// Battle units are drawn by their views, which may stand off their cells (a
// unit sliding into its next cell): the flight runs between the views and
// bends after the living target's view. Killed, the target is left behind;
// freed with its battle, it is never read again.
TEST_F(BulletSystemTest, FliesBetweenUnitViewsAndLeavesAKilledOrFreedUnitAlone) {
  struct PlacedView : NullUnitView {
    engine::Vec3 at;
    engine::Vec3 GetPosition() const override { return at; }
  };
  PlacedView archerView, goblinView;
  archerView.at = {0, 0, 0.5f};
  goblinView.at = {1, 0, 4.5f};
  UnitData archer;
  archer.avatar = &archerView;
  auto goblin = std::make_unique<UnitData>();
  goblin->position = {1, 4};
  goblin->avatar = &goblinView;
  goblin->configStats.Set(StatId::Health, 20);

  WorldEvent shot;
  shot.actor = &archer;
  shot.target = goblin.get();
  Bullet* bullet = bullets->SendBullet(shot, BulletType::Fireball);
  EXPECT_TRUE(Near(bullet->Data.source, archerView.at));
  EXPECT_TRUE(Near(bullet->Data.target, goblinView.at));

  goblinView.at = {1, 0, 4};
  Frames(1, 0.125f);
  EXPECT_TRUE(Near(bullet->Data.target, {1, 0, 4}));

  goblin->patched.Set(StatId::Health, -20);  // killed; its view goes back to the pool
  goblinView.at = {-3, 0, 9};
  Frames(1, 0.125f);
  EXPECT_TRUE(Near(bullet->Data.target, {1, 0, 4}));
  goblin.reset();  // the battle is torn down
  Frames(6, 0.125f);
  EXPECT_TRUE(bullet->finished);
  EXPECT_FALSE(bullets->IsBusy(bullet));
}

TEST_F(BulletSystemTest, FliesAnArcFromAttackerToTheTargetItFollows) {
  Bullet* bullet = bullets->SendBullet(Attack(archer, goblin), BulletType::Arrow);
  EXPECT_TRUE(Near(bullet->Data.source, {0, 0, 0}));
  EXPECT_TRUE(Near(bullet->Data.target, {0, 0, 4}));
  EXPECT_TRUE(Near(bullet->node()->WorldPosition(), {0, 0, 0}));

  Frames(2, 0.125f);  // half way: one unit above the ends' height
  EXPECT_TRUE(Near(bullet->node()->WorldPosition(), {0, 1.5f, 2}));

  goblin.position = {2, 4};  // stepped aside; the flight bends after it
  Frames(1, 0.125f);
  EXPECT_TRUE(Near(bullet->Data.target, {2, 0, 4}));
  EXPECT_TRUE(Near(bullet->node()->WorldPosition(),
                   engine::Vec3{1.5f, 0.5f + std::sin(0.75f * engine::kPi), 3}));
  Frames(1, 0.125f);
  EXPECT_TRUE(bullet->finished);
}

TEST_F(BulletSystemTest, TurnsAlongItsFlightUpThenDown) {
  TargetStub right{{4, 0}};
  Bullet* bullet = bullets->SendBullet(Attack(archer, right), BulletType::Arrow);
  Frames(1, 0.125f);
  const float climbing = bullet->node()->transform.localRotationZ;
  EXPECT_GT(climbing, 0);
  EXPECT_LT(climbing, 90);
  Frames(2, 0.125f);
  const float falling = bullet->node()->transform.localRotationZ;
  EXPECT_LT(falling, 0);
  EXPECT_GT(falling, -90);
  // Facing the point a twentieth of the flight ahead: 4 units across, so 0.2 ahead.
  auto facing = [](float progress) {
    const float rise = std::sin((progress + Bullet::kFacingLead) * engine::kPi) - std::sin(progress * engine::kPi);
    return std::atan2(rise, 4 * Bullet::kFacingLead) / engine::kDegToRad;
  };
  EXPECT_NEAR(climbing, facing(0.25f), 1e-2f);
  EXPECT_NEAR(falling, facing(0.75f), 1e-2f);
}

TEST_F(BulletSystemTest, ShowsOnlyTheLookOfItsType) {
  const BulletType looks[] = {BulletType::Arrow, BulletType::Fireball, BulletType::Blueball};
  for (BulletType look : looks) {
    Bullet* bullet = bullets->SendBullet(Attack(archer, goblin), look);
    ASSERT_EQ(bullet->node()->ChildCount(), 3u);
    for (const auto& child : bullet->node()->children()) {
      EXPECT_EQ(child->activeSelf(), child->name() == EnumName(look)) << child->name();
    }
  }
}

TEST_F(BulletSystemTest, RunsOnRealTimeWhileTheGameClockStands) {
  engine::Time::SetTimeScale(0);
  Bullet* bullet = bullets->SendBullet(Attack(archer, goblin), BulletType::Arrow);
  Frames(8, 0.125f);
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(bullet->finished);
  EXPECT_FALSE(bullets->IsBusy(bullet));
}

// A bullet put back early and flying again must not be ended by the
// dismissal its previous flight left pending.
TEST_F(BulletSystemTest, PendingDismissalOfAnEarlierFlightLeavesTheNextAlone) {
  Bullet* bullet = bullets->SendBullet(Attack(archer, goblin), BulletType::Arrow);
  Frames(4, 0.125f);
  ASSERT_TRUE(bullet->finished);
  bullets->DismissAll();
  Frames(1, 0.125f);
  ASSERT_EQ(bullets->SendBullet(Attack(archer, goblin), BulletType::Arrow), bullet);
  Frames(3, 0.125f);  // the old delay ran out meanwhile
  EXPECT_TRUE(bullets->IsBusy(bullet));
  Frames(1, 0.125f);
  EXPECT_TRUE(bullet->finished);
}

// Leaving the battle frees the pools and the units; work that outlived
// them (a flight, a pending dismissal) must find them gone.
TEST_F(BulletSystemTest, LeavingTheBattleMidFlightOrBeforeTheDismissalIsSafe) {
  for (int landedFrames : {2, 4}) {
    SCOPED_TRACE(landedFrames);
    auto* from = new TargetStub({0, 0});
    auto* to = new TargetStub({0, 4});
    BulletSystem::Instance()->SendBullet(Attack(*from, *to), BulletType::Blueball);
    Frames(landedFrames, 0.125f);
    engine::SceneManager::LoadScene(kOtherScene);
    Frames(1, 0.125f);
    delete from;
    delete to;
    Frames(8, 0.125f);
    EXPECT_EQ(BulletSystem::Instance(), nullptr);
    engine::SceneManager::LoadSceneNow(kBattleScene);
    ASSERT_NE(BulletSystem::Instance(), nullptr);
  }
}

}  // namespace
}  // namespace drumfield::testing

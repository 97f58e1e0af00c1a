/*
 * Checks how the unit pool turns a unit's data into a picture, and how it lends out views and
 * takes them back. Most tests place a unit, alter its direction, animation, time or buffs, call
 * AnimateUnits and read the view's renderers. A delta of 0 redraws without advancing the unit's
 * clock. Expected sprites are looked up by a name that ends in the animation, the facing step and
 * the frame number.
 */
#include "src/battle_view/unit_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle_view/world.h"
#include "src/battle_view/unit_view_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

using UnitSystemTest = UnitViewTest;

// Angles count clockwise from straight up, and with four steps each covers 45 degrees: {1, 0} is
// 90, hence step 2. The left half has no pictures of its own: {-1, 0} is -90 and shows step 2
// flipped.
TEST_F(UnitSystemTest, FacingPicksTheStepAndMirrorsTheLeftHalf) {
  struct Case {
    Int2 direction;
    float angle;
    int step;
    bool mirrored;
  };
  const Case cases[] = {
      {{1, 1}, 45, 1, false},   {{-1, 1}, -45, 1, true},   {{-1, -1}, -135, 3, true},
      {{0, -1}, 180, 4, false}, {{0, 0}, 0, 0, false},     {{0, 1}, 0, 0, false},
      {{1, 0}, 90, 2, false},   {{-1, 0}, -90, 2, true},   {{1, -1}, 135, 3, false},
      // Past -135 the unit is drawn straight down, unmirrored.
      {{-1, -2}, -153.434952f, 4, false},
  };
  for (const Case& c : cases) {
    UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam, c.direction);
    pool->AnimateUnits(0);
    Unit& view = ViewOf(unit);
    const std::string name = "Sprites\\Peasant_1_Idle_" + std::to_string(c.step) + "_0";
    SCOPED_TRACE(name);
    EXPECT_NEAR(view.ANGLE, c.angle, 1e-4);
    ASSERT_NE(view.sr->sprite, nullptr);
    EXPECT_EQ(view.sr->sprite, Frame(name));
    EXPECT_EQ(view.shadow->sprite, view.sr->sprite);
    EXPECT_EQ(view.sr->node()->transform.localScale.x, c.mirrored ? -1 : 1);
    // The test fixes only the sign of the shadow's x scale, leaving its size free.
    EXPECT_EQ(view.shadow->node()->transform.localScale.x < 0, c.mirrored);
    // Returns the view to the pool, so the next case gets the same one and has to overwrite the
    // flip left by this case.
    pool->Kill(&view);
  }
}

// The step is the angle's size divided by 180 / angles, rounded with halves going to even. With
// four steps, 67.5 / 45 = 1.5 and 112.5 / 45 = 2.5 both give 2. With eight, 10 / 22.5 = 0.44 gives
// 0 and 12 / 22.5 = 0.53 gives 1. Negative angles are mirrored down to -135 inclusive; just beyond
// it the last step is used unmirrored.
TEST(UnitFacingTest, StepsRoundHalvesToEven) {
  struct Case {
    float angle;
    int angles;
    UnitSystem::Facing facing;
  };
  const Case cases[] = {
      // Exactly between two steps the even one wins.
      {22.5f, 4, {0, false}},
      {67.5f, 4, {2, false}},
      {112.5f, 4, {2, false}},
      {157.5f, 4, {4, false}},
      {-22.5f, 4, {0, true}},
      {-112.5f, 4, {2, true}},
      {-135, 4, {3, true}},
      {-135.01f, 4, {4, false}},
      // Finer sheets: eight steps from up to down.
      {180, 8, {8, false}},
      {-100, 8, {4, true}},
      {10, 8, {0, false}},
      {12, 8, {1, false}},
      // A sheet drawn from one side only.
      {90, 1, {0, false}},
      {135, 1, {1, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitSystem::FacingFor(c.angle, c.angles), c.facing) << c.angle << " with " << c.angles << " steps";
  }
}

TEST_F(UnitSystemTest, FrameNumbersLoopOrStopOnTheLast) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  struct Case {
    AnimationType animation;
    float time;
    float deltaTime;
    std::string name;
  };
  // Time runs at 20 frames per second; Attack does not loop.
  const Case cases[] = {
      {AnimationType::Walk, 25.5f, 0, "Sprites\\Peasant_1_Walk_0_1"},
      {AnimationType::Attack, 25.5f, 0, "Sprites\\Peasant_1_Attack_0_11"},
      {AnimationType::Walk, 25.5f, 0.05f, "Sprites\\Peasant_1_Walk_0_2"},
      {AnimationType::Attack, 3.5f, 0.1f, "Sprites\\Peasant_1_Attack_0_5"},
      {AnimationType::Idle, 11.99f, 0, "Sprites\\Peasant_1_Idle_0_11"},
      {AnimationType::Idle, 12, 0, "Sprites\\Peasant_1_Idle_0_0"},
  };
  for (const Case& c : cases) {
    unit.animation = c.animation;
    unit.time = c.time;
    pool->AnimateUnits(c.deltaTime);
    EXPECT_EQ(view.sr->sprite, Frame(c.name)) << c.name;
    // The stored time is neither wrapped nor clamped; only the frame number derived from it is.
    EXPECT_FLOAT_EQ(unit.time, c.time + c.deltaTime * UnitSystem::kFramesPerSecond);
  }
}

TEST_F(UnitSystemTest, AFrozenUnitStillEasesItsTintButKeepsItsPicture) {
  UnitData& unit = Place(ResourceId::Peasant, {2, 3}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  pool->AnimateUnits(0);
  const engine::SpritePtr before = view.sr->sprite;
  const engine::Vec3 placed = view.GetPosition();
  // A cell's second coordinate becomes z, and y stays 0 on the ground.
  EXPECT_EQ(placed, (engine::Vec3{2, 0, 3}));

  unit.TakeBuff(BuffId::Freeze, 1);
  const engine::Rgba freezeColor{0.3f, 0.3f, 0.8f, 1};
  EXPECT_TRUE(Near(view.targetColor, freezeColor));
  // Direction, animation and cell all change while the unit is frozen, so whichever of them
  // slipped through would show in the checks below.
  unit.direction = {1, 0};
  unit.animation = AnimationType::Walk;
  unit.position = {2, 4};
  const float time = unit.time;
  pool->AnimateUnits(0.05f);
  // Easing covers ten times the frame time of what is left: 0.05 s gives half the way, and the
  // next 0.05 s half of the rest, 0.75 in total. The renderer gets the tint from before each step,
  // so it trails currentColor by one call.
  EXPECT_TRUE(Near(view.currentColor, engine::Rgba::Lerp(engine::Rgba::Clear(), freezeColor, 0.5f)));
  pool->AnimateUnits(0.05f);
  EXPECT_TRUE(Near(view.sr->color, engine::Rgba::Lerp(engine::Rgba::Clear(), freezeColor, 0.5f)));
  EXPECT_TRUE(Near(view.currentColor, engine::Rgba::Lerp(engine::Rgba::Clear(), freezeColor, 0.75f)));
  EXPECT_EQ(view.sr->sprite, before);
  EXPECT_EQ(view.GetPosition(), placed);
  EXPECT_EQ(unit.time, time);

  unit.RemoveBuff(BuffId::Freeze);
  // Once thawed, the changes made under the freeze appear at once: {1, 0} gives step 2 and the
  // view moves to the new cell. The clock stood still meanwhile, so the frame still follows from
  // the time saved earlier.
  pool->AnimateUnits(0);
  EXPECT_EQ(view.sr->sprite, Frame("Sprites\\Peasant_1_Walk_2_" + std::to_string(int(time) % 12)));
  EXPECT_EQ(view.GetPosition(), (engine::Vec3{2, 0, 4}));
}

TEST_F(UnitSystemTest, AHitFlashesWhiteAndEasesBackByTenTimesTheFrameTime) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  view.Flash();
  EXPECT_TRUE(Near(view.currentColor, Unit::flashColor));
  pool->AnimateUnits(0.02f);
  // The renderer shows this frame's tint, the next frame's is 20 % closer to rest.
  EXPECT_TRUE(Near(view.sr->color, Unit::flashColor));
  EXPECT_TRUE(Near(view.currentColor, {0.8f, 0.8f, 0.8f, 0.8f}));
  // A long frame clamps at the resting tint instead of overshooting.
  pool->AnimateUnits(0.5f);
  EXPECT_TRUE(Near(view.currentColor, engine::Rgba::Clear()));
  pool->AnimateUnits(0.02f);
  EXPECT_TRUE(Near(view.sr->color, engine::Rgba::Clear()));
  // The tint has to be added to the picture. Its resting value is Clear, all zeros, which as a
  // multiplier would blank the unit out.
  EXPECT_TRUE(view.sr->material && view.sr->material->colorIsAddedTint);
}

TEST_F(UnitSystemTest, HighlightTintsOnlyTheGivenUnits) {
  UnitData& first = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  UnitData& second = Place(ResourceId::Peasant, {1, 0}, kPlayerTeam);
  // The highlight is written to currentColor directly, so it can be read without an AnimateUnits
  // call in between.
  pool->HighLightUnits({&second});
  EXPECT_TRUE(Near(ViewOf(first).currentColor, engine::Rgba::Clear()));
  EXPECT_TRUE(Near(ViewOf(second).currentColor, UnitSystem::hightlight));
}

TEST_F(UnitSystemTest, ViewsAreReusedFromThePool) {
  UnitData& first = Place(ResourceId::Peasant, {0, 0}, kEnemyTeam);
  UnitData& second = Place(ResourceId::Peasant, {1, 0}, kEnemyTeam);
  Unit* firstView = &ViewOf(first);
  ASSERT_NE(firstView, &ViewOf(second));
  EXPECT_EQ(pool->Busy().size(), 2u);
  EXPECT_EQ(firstView->node()->parent(), battle);
  EXPECT_EQ(firstView->node()->name(), "Peasant");

  firstView->Flash();
  pool->Kill(firstView);
  pool->Kill(firstView);  // a second return changes nothing
  // The view must be listed once. A second entry would let two later units be given the same view.
  EXPECT_EQ(pool->Free(), (std::vector<Unit*>{firstView}));
  EXPECT_FALSE(firstView->node()->activeSelf());

  UnitData& third = Place(ResourceId::Orc, {2, 0}, kEnemyTeam);
  EXPECT_EQ(&ViewOf(third), firstView);
  EXPECT_TRUE(firstView->node()->activeSelf());
  EXPECT_TRUE(pool->Free().empty());
  EXPECT_EQ(firstView->Data(), &third);
  EXPECT_EQ(firstView->node()->name(), "Orc");
  // The new unit does not inherit the old one's flash.
  EXPECT_TRUE(Near(firstView->currentColor, engine::Rgba::Clear()));
  // Three units were placed but only two nodes exist, as the third unit took over the first one's
  // view.
  EXPECT_EQ(battle->ChildCount(), 2u);
}

TEST_F(UnitSystemTest, AReusedViewShowsNothingOfItsPreviousUnit) {
  // Facing left leaves this view mirrored, which the scale check at the end needs to have
  // something to reset.
  UnitData& first = Place(ResourceId::Peasant, {-3, 2}, kEnemyTeam, {-1, 0});
  Unit& view = ViewOf(first);
  pool->AnimateUnits(0);
  ASSERT_NE(view.sr->sprite, nullptr);
  pool->Kill(&view);

  // Handed out between two frames, before any drawing.
  UnitData& next = Place(ResourceId::Orc, {4, 6}, kEnemyTeam);
  ASSERT_EQ(&ViewOf(next), &view);
  EXPECT_EQ(view.sr->sprite, nullptr);
  EXPECT_EQ(view.shadow->sprite, nullptr);
  // The view already stands on its new unit's cell before any AnimateUnits call, so it can't
  // appear for a moment where the previous unit stood.
  EXPECT_EQ(view.GetPosition(), (engine::Vec3{4, 0, 6}));
  pool->AnimateUnits(0);
  EXPECT_EQ(view.sr->sprite, Frame("Sprites\\Orc_0_Idle_0_0"));
  EXPECT_EQ(view.sr->node()->transform.localScale.x, 1);
}

TEST_F(UnitSystemTest, FoundFramesAreKeptAndMissingOnesAskedForAgain) {
  // The frame source is asked with forward slashes, although the sprite names use backslashes;
  // entries in missing and asked need the forward form to match.
  frames->missing.insert("Sprites/Peasant_1_Walk_0_3");
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  Unit& view = ViewOf(unit);
  unit.animation = AnimationType::Walk;
  // Each round goes from a frame that exists to one that doesn't. The missing one must blank both
  // renderers instead of leaving the previous picture up, and the found one must reach the source
  // only once over all three rounds.
  for (int frame = 0; frame < 3; ++frame) {
    unit.time = 2;
    pool->AnimateUnits(0);
    EXPECT_EQ(view.sr->sprite, Frame("Sprites\\Peasant_1_Walk_0_2"));
    unit.time = 3;
    pool->AnimateUnits(0);
    EXPECT_EQ(view.sr->sprite, nullptr);
    EXPECT_EQ(view.shadow->sprite, nullptr);
  }
  EXPECT_EQ(frames->asked["Sprites/Peasant_1_Walk_0_2"], 1);

  // The frame turns up (the asset folder changed): the next frame shows it.
  frames->missing.clear();
  engine::AssetStore::ClearCache();
  // unit.time is still 3 from the loop's last round, so this asks for the very frame that was
  // missing.
  pool->AnimateUnits(0);
  ASSERT_NE(view.sr->sprite, nullptr);
  EXPECT_EQ(view.sr->sprite, Frame("Sprites\\Peasant_1_Walk_0_3"));
}

TEST_F(UnitSystemTest, TheBattleControllerHandsOutThePoolsViews) {
  engine::Node* scene = engine::Node::Create("Gameplay");
  // Put on the scene the way the scene builder does, with no template given.
  UnitSystem* scenePool = scene->AddBehaviour<UnitSystem>();
  // The pool is added first because World takes hold of it while being added: us is already set on
  // the next line.
  World* world = scene->AddBehaviour<World>();
  ASSERT_EQ(world->us, scenePool);
  EXPECT_EQ(UnitSystem::Instance(), scenePool);
  world->Location().Restore();
  UnitData& unit = world->Location().Spawn({0, 2}, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
  ASSERT_NE(unit.avatar, nullptr);
  EXPECT_EQ(scenePool->Busy(), (std::vector<Unit*>{&ViewOf(unit)}));
  EXPECT_EQ(ViewOf(unit).node()->parent(), scene);
  scenePool->AnimateUnits(0);
  EXPECT_EQ(ViewOf(unit).sr->sprite, Frame("Sprites\\Peasant_1_Idle_0_0"));
  engine::Node::Destroy(scene);
  Frames(1);
  // Instance() must not keep pointing at a pool destroyed with its scene.
  EXPECT_EQ(UnitSystem::Instance(), nullptr);
}

}  // namespace
}  // namespace drumfield::testing

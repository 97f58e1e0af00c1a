#include "src/battle_view/statfly_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/headless_platform.h"
#include "engine/render/text_renderer.h"
#include "src/battle_view/battle_entity_templates.h"
#include "engine/scene/scene_manager.h"
#include "src/battle_view/statfly.h"
#include "src/battle_view/entity_systems_fixture.h"

namespace drumfield::testing {
namespace {

// Binary fractions keep the clock exact, so "after 0.75 s" is one frame.
constexpr float kDt = 1.0f / 64;

class StatflySystemTest : public EntitySystemsTest {};

TEST_F(StatflySystemTest, AppearsAboveItsCellInItsColourFullyTransparent) {
  const engine::Rgba red{1, 0.6f, 0.6f, 1};
  Statfly* fly = statflies->Show("+3", {2, 7}, red);
  ASSERT_NE(fly, nullptr);
  ASSERT_NE(fly->text, nullptr);
  EXPECT_TRUE(Near(fly->node()->WorldPosition(), {2, 4, 3}));
  EXPECT_EQ(fly->text->text, "+3");
  EXPECT_EQ(fly->text->color, (engine::Rgba{1, 0.6f, 0.6f, 0}));
  EXPECT_EQ(fly->node()->name(), "Entity1");
}

// Fades in at 3 per second while rising at 5 units per second for half a
// second, then fades at 4 per second and leaves in the first frame after
// 0.75 seconds.
TEST_F(StatflySystemTest, FadesInRisesFadesOutAndLeavesAfterItsLifetime) {
  Statfly* fly = statflies->Show("6", {0, 0});
  struct Check {
    int frame;
    float alpha;
    float height;
  };
  const Check checks[] = {
      {1, 3 * kDt, 4 + 5 * kDt},
      {21, 3 * 21 * kDt, 4 + 5 * 21 * kDt},  // 0.33 s: about fully shown
      {31, 3 * 31 * kDt, 4 + 5 * 31 * kDt},  // last rising frame: about 1.5
      {32, 3 * 31 * kDt - 4 * kDt, 4 + 5 * 31 * kDt},
      {48, 3 * 31 * kDt - 4 * 17 * kDt, 4 + 5 * 31 * kDt},  // 0.75 s: not yet past
  };
  int done = 0;
  for (const Check& check : checks) {
    Frames(check.frame - done, kDt);
    done = check.frame;
    SCOPED_TRACE(check.frame);
    EXPECT_NEAR(fly->tempColor.a, check.alpha, 1e-4f);
    EXPECT_EQ(fly->text->color, fly->tempColor);
    EXPECT_NEAR(fly->node()->WorldPosition().y, check.height, 1e-4f);
    EXPECT_TRUE(statflies->IsBusy(fly));
  }
  Frames(1, kDt);
  EXPECT_FALSE(statflies->IsBusy(fly));
  EXPECT_FALSE(fly->node()->activeSelf());
}

TEST_F(StatflySystemTest, ReusedNumberStartsOverAtItsNewCell) {
  Statfly* fly = statflies->Show("12", {1, 1});
  Frames(49, kDt);
  ASSERT_FALSE(statflies->IsBusy(fly));
  Statfly* next = statflies->Show("+4", {-3, 5});
  EXPECT_EQ(next, fly);
  EXPECT_EQ(next->Data.time, 0);
  EXPECT_EQ(next->tempColor.a, 0);
  EXPECT_EQ(next->text->text, "+4");
  EXPECT_TRUE(Near(next->node()->WorldPosition(), {-3, 4, 1}));
  EXPECT_EQ(statflies->Seq(), 1);
}

// What a headless run draws (and its screenshots save): the number appears
// in its colour over the battle once faded in, and is gone once dismissed.
TEST_F(StatflySystemTest, HeadlessFrameShowsTheNumberWhileItIsUp) {
  if (!engine::Font::Default(BattleEntityTemplates::kStatflyPixelSize)) GTEST_SKIP() << "no font installed";
  constexpr engine::Int2 kScreen{240, 240};
  auto owned = std::make_unique<engine::HeadlessPlatform>(kScreen);
  engine::HeadlessPlatform* platform = owned.get();
  engine::Application::SetPlatform(std::move(owned));
  auto* camera = engine::Node::Create("camera")->AddBehaviour<engine::Camera>();
  camera->node()->transform.localPosition = {0, 5, -10};
  camera->orthographicSize = 6;
  camera->backgroundColor = engine::Rgba::Black();

  // Pixels around the number that are mostly its colour (green).
  auto greenPixelsAround = [&](engine::Vec3 at) {
    const engine::Vec3 centre = camera->WorldToScreenPoint(at, kScreen);
    int count = 0;
    for (int y = int(centre.y) - 10; y <= int(centre.y) + 10; ++y) {
      for (int x = int(centre.x) - 30; x <= int(centre.x) + 30; ++x) {
        const engine::Rgba pixel = platform->surface().PixelAt(x, y);
        if (pixel.g > 0.6f && pixel.r < 0.3f && pixel.b < 0.3f) ++count;
      }
    }
    return count;
  };

  Statfly* fly = statflies->Show("+88", {1, 2}, {0, 1, 0, 1});
  Frames(1, kDt);
  EXPECT_LT(greenPixelsAround(fly->node()->WorldPosition()), 5);  // still nearly transparent
  Frames(24, kDt);
  const engine::Vec3 shownAt = fly->node()->WorldPosition();
  EXPECT_GT(greenPixelsAround(shownAt), 20);
  Frames(30, kDt);
  ASSERT_FALSE(statflies->IsBusy(fly));
  EXPECT_EQ(greenPixelsAround(shownAt), 0);
}

TEST_F(StatflySystemTest, GoesWithItsScene) {
  statflies->Show("1", {0, 0});
  engine::SceneManager::LoadSceneNow(kOtherScene);
  EXPECT_EQ(StatflySystem::Instance(), nullptr);
  Frames(60, kDt);
}

}  // namespace
}  // namespace drumfield::testing

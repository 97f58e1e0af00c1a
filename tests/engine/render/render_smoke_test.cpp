// A whole frame through the headless backend: camera, sprites with tints
// and mirroring, a particle burst and a line of text, written as a PNG that
// can be looked at (render_smoke.png in the test temporary folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/headless_platform.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

TexturePtr Arrow() {
  // A left-pointing orange arrow on transparent ground, 32x32: its tip on the
// left edge, its full height on the right.
  auto t = std::make_shared<Texture>(32, 32, "arrow");
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (std::abs(y - 16) <= x / 2) t->SetPixel(x, y, {255, 140, 0, 255});
    }
  }
  return t;
}

TEST(RenderSmokeTest, HeadlessFrameShowsSpritesTintsAndText) {
  auto owned = std::make_unique<HeadlessPlatform>(Int2{320, 240});
  HeadlessPlatform* platform = owned.get();
  Application::SetPlatform(std::move(owned));

  Node* camNode = Node::Create("camera");
  camNode->transform.localPosition = {0, 0, -10};
  auto* camera = camNode->AddBehaviour<Camera>();
  camera->orthographicSize = 1.2f;  // 100 px per unit
  camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  auto arrow = Sprite::FromTexture(Arrow(), "arrow", 32);  // one unit wide

  Node* right = Node::Create("right");
  right->transform.localPosition = {-1, 0.5f, 0};
  right->AddBehaviour<SpriteRenderer>()->sprite = arrow;
  Node* left = Node::Create("left");
  left->transform.localPosition = {0.3f, 0.5f, 0};
  left->transform.localScale = {-1, 1, 1};
  auto* flashed = left->AddBehaviour<SpriteRenderer>();
  flashed->sprite = arrow;
  flashed->tint = Rgba::White();
  Node* burst = Node::Create("burst");
  burst->transform.localPosition = {1.1f, 0.4f, 0};
  burst->AddBehaviour<ParticleBurst>()->startColor = {1, 1, 0, 1};

  FontPtr font = Font::Default(28);
  RenderPasses::Register("test.text", RenderPasses::kUi, [&](DrawList& list) {
    if (!font) return;
    TexturePtr line = font->RenderLineCached("Drumfield — Барабан");
    list.AddImage(line, {10, 180, float(line->width()), float(line->height())}, {0, 0, 1, 1},
                  {{1, 0.9f, 0.5f, 1}, Rgba::Clear(), false});
  });
  for (int i = 0; i < 3; ++i) Application::Step(1.0f / 60);
  auto path = std::filesystem::path(::testing::TempDir()) / "render_smoke.png";
  ASSERT_TRUE(platform->SaveScreenshot(path.string()));

  const SurfaceRenderer& s = platform->surface();
  auto near = [](Rgba a, Rgba b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
  };
  EXPECT_TRUE(near(s.PixelAt(5, 5), camera->backgroundColor));
  // The plain arrow (x 10..110, y 20..120) points left: full height at its
  // right edge, background beside its tip. The mirrored one (x 140..240)
  // points right and is flashed white.
  EXPECT_TRUE(near(s.PixelAt(105, 40), {1, 140 / 255.0f, 0, 1}));
  EXPECT_TRUE(near(s.PixelAt(15, 40), camera->backgroundColor));
  EXPECT_TRUE(near(s.PixelAt(145, 40), Rgba::White()));
  EXPECT_TRUE(near(s.PixelAt(235, 40), camera->backgroundColor));
  RenderPasses::Unregister("test.text");
}

}  // namespace
}  // namespace engine

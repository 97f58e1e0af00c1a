#include "engine/render/text_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class TextRendererTest : public testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (!Font::Default(TextRenderer::kDefaultPixelSize)) GTEST_SKIP() << "no font installed";
    Node* node = Node::Create("camera");
    node->transform.localPosition = {0, 0, -10};
    auto* camera = node->AddBehaviour<Camera>();
    camera->orthographicSize = 4;  // 100 px per unit on the 400x800 screen
  }
  TextRenderer* AddText(const char* text, Vec3 at) {
    Node* node = Node::Create("label");
    node->transform.localPosition = at;
    auto* renderer = node->AddBehaviour<TextRenderer>();
    renderer->text = text;
    renderer->lineHeight = 0.5f;
    return renderer;
  }
  const DrawList& Frame() {
    RenderPasses::BuildFrame(frame_, kScreen);
    return frame_;
  }
  DrawList frame_;
};

// The line's own size in pixels: lines are drawn from a shared page.
Vec2 LinePixels(const DrawQuad& q) {
  return {(q.uvs[1].x - q.uvs[0].x) * float(q.texture->width()), (q.uvs[3].y - q.uvs[0].y) * float(q.texture->height())};
}

TEST_F(TextRendererTest, DrawsOneLineCentredOnItsNodeAtItsWorldHeight) {
  TextRenderer* label = AddText("-12", {1, 1, 0});
  label->color = {1, 0.6f, 0.6f, 0.5f};
  const DrawList& f = Frame();
  ASSERT_EQ(f.size(), 1u);
  const DrawQuad& q = f.quads()[0];
  ASSERT_NE(q.texture, nullptr);
  const Vec2 size = label->WorldSize();
  EXPECT_FLOAT_EQ(size.y, 0.5f);
  const Vec2 pixels = LinePixels(q);
  EXPECT_NEAR(size.x / size.y, pixels.x / pixels.y, 1e-3f);
  // Centre (1, 1) projects to (300, 300); the quad spans the line's size.
  EXPECT_NEAR((q.corners[0].x + q.corners[2].x) / 2, 300, 1e-3f);
  EXPECT_NEAR((q.corners[0].y + q.corners[2].y) / 2, 300, 1e-3f);
  EXPECT_NEAR(q.corners[2].y - q.corners[0].y, 50, 1e-3f);
  EXPECT_EQ(q.style.color, label->color);
}

// Alpha above 1 (a number still fading in past full) is drawn as opaque;
// alpha 0 or no text draws nothing; the shadow lies under the text.
TEST_F(TextRendererTest, ClampsOverbrightAlphaSkipsInvisibleAndDrawsShadowFirst) {
  TextRenderer* label = AddText("7", {0, 0, 0});
  label->color = {1, 1, 1, 1.5f};
  label->shadowColor = {0, 0, 0, 0.5f};
  const DrawList& shown = Frame();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.quads()[0].style.color, (Rgba{0, 0, 0, 0.5f}));
  EXPECT_EQ(shown.quads()[1].style.color, (Rgba{1, 1, 1, 1}));
  EXPECT_GT(shown.quads()[0].corners[0].y, shown.quads()[1].corners[0].y);

  label->color.a = 0;
  EXPECT_EQ(Frame().size(), 0u);
  label->color.a = 1;
  label->text.clear();
  EXPECT_EQ(Frame().size(), 0u);
  EXPECT_EQ(label->WorldSize(), (Vec2{0, 0}));
}

// The line is rasterised once per text, however often it is drawn or recoloured.
TEST_F(TextRendererTest, KeepsItsRasterUntilTheTextChanges) {
  TextRenderer* label = AddText("+3", {0, 0, 0});
  const DrawQuad first = Frame().quads()[0];
  label->color = {0.2f, 0.4f, 1, 0.3f};
  EXPECT_EQ(Frame().quads()[0].texture, first.texture);
  EXPECT_EQ(Frame().quads()[0].uvs, first.uvs);
  label->text = "+30";
  const DrawQuad second = Frame().quads()[0];
  EXPECT_NE(second.uvs, first.uvs);
  EXPECT_GT(LinePixels(second).x, LinePixels(first).x);
}

}  // namespace
}  // namespace engine

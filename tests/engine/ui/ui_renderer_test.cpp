/*
 * Checks what the UI contributes to a frame's draw list, and the geometry behind radial fills.
 * Frame() builds a whole frame from the node tree, and the tests read the resulting quads for
 * order, window position, colour, greyscale and clipping. The radial test needs no canvas: it
 * works on bare triangles in a unit square.
 */
#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/render_passes.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class UiRendererTest : public testing::UiFixture {
 protected:
  // Returns a reference to the one member list, so another call changes what an earlier reference
  // shows.
  const DrawList& Frame() {
    RenderPasses::BuildFrame(list_, kWindow);
    return list_;
  }
  DrawList list_;
};

TEST_F(UiRendererTest, DrawsInTreeOrderInWindowPixels) {
  Image* a = ImageBox("a", {200, 200}, {100, 100});
  a->color = {1, 0, 0, 1};
  // A child box is placed from its parent's centre, so this one sits in the middle of "a" and is
  // drawn after it, on top.
  Image* b = ImageBox("b", {0, 0}, {50, 50}, a->node());
  b->color = {0, 1, 0, 1};
  const DrawList& list = Frame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.quads()[0].style.color, a->color);
  EXPECT_EQ(list.quads()[1].style.color, b->color);
  // Canvas (150..250, 150..250) is window x 75..125, y 835..885; corners start top-left.
  EXPECT_FLOAT_EQ(list.quads()[0].corners[0].x, 75);
  EXPECT_FLOAT_EQ(list.quads()[0].corners[0].y, 835);
  EXPECT_FLOAT_EQ(list.quads()[0].corners[2].x, 125);
  EXPECT_FLOAT_EQ(list.quads()[0].corners[2].y, 885);
}

TEST_F(UiRendererTest, GroupsFadeAndMasksClipTheirSubtrees) {
  Image* frame = ImageBox("frame", {540, 960}, {200, 200});
  frame->node()->AddBehaviour<RectMask>();
  ImageBox("inside", {0, 0}, {400, 50}, frame->node());
  auto* group = frame->node()->AddBehaviour<CanvasGroup>();
  group->alpha = 0.5f;
  // Greyscale belongs to this image alone, whereas the group's alpha and the mask reach the child
  // as well.
  frame->grayscale = true;
  const DrawList& list = Frame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list.quads()[1].style.color.a, 0.5f);
  EXPECT_TRUE(list.quads()[0].style.grayscale);
  EXPECT_FALSE(list.quads()[1].style.grayscale);
  ASSERT_TRUE(list.quads()[1].clipped);
  // The frame spans canvas x 440..640, which is 220..320 in the window. The child is 400 wide and
  // spills over both sides, so it depends on this clip.
  EXPECT_FLOAT_EQ(list.quads()[1].clip.x, 220);
  EXPECT_FLOAT_EQ(list.quads()[1].clip.width, 100);
  group->alpha = 0;
  // A fully faded group emits no quads at all, rather than transparent ones.
  EXPECT_EQ(Frame().size(), 0u);
}

TEST(RadialFillTest, TrianglesCoverTheFilledShareOfTheSquare) {
  for (int origin = 0; origin < 4; ++origin) {
    for (bool clockwise : {true, false}) {
      for (float amount : {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        auto tris = Image::RadialFillTriangles(amount, origin, clockwise);
        float area = 0;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
          Vec2 a = tris[i], b = tris[i + 1], c = tris[i + 2];
          // Half the cross product of two edges is the triangle's area; the absolute value makes
          // it independent of winding, which changes with direction.
          area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        // Equal angles do not cover equal areas of a square, except at the quarters.
        if (amount == 0 || amount == 0.25f || amount == 0.5f || amount == 1) {
          EXPECT_NEAR(area, amount, 1e-4f) << origin << clockwise << amount;
        } else {
          // For example, 0.1 is 36 degrees, and from the middle of an edge that covers 0.125 *
          // tan(36°), about 0.091, so only loose bounds are checked.
          EXPECT_GT(area, 0);
          EXPECT_LT(area, 1);
        }
      }
    }
  }
  // Clockwise from the bottom, a quarter covers the lower-left quadrant.
  auto quarter = Image::RadialFillTriangles(0.25f, Image::kRadialBottom, true);
  for (Vec2 p : quarter) {
    EXPECT_LE(p.x, 0.5f + 1e-5f);
    EXPECT_LE(p.y, 0.5f + 1e-5f);
  }
}

}  // namespace
}  // namespace engine

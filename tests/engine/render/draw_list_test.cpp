/*
 * Checks what ends up in a draw list without drawing anything: the colour rule for one texel, the
 * clip stack, the geometry of nine-slice panels and the order of render passes. A list is started
 * with Clear and a screen size, filled through its Add calls, and then its quads are read back. In
 * those quads corner 0 is the top left and corner 2 the bottom right. Render passes are held in a
 * global registry that fills a list through BuildFrame.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/render_passes.h"

namespace engine {
namespace {

void ExpectColor(Rgba actual, Rgba expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ShadeTexelTest, TintAndMultiplyFollowTheirRules) {
  struct Case {
    const char* what;
    Rgba texel;
    QuadStyle style;
    Rgba expected;
  };
  const Rgba texel{0.2f, 0.4f, 0.6f, 0.5f};
  // The order is grayscale, then multiply, then tint. Tint is added, not blended: red 0.2 with a
  // tint of 1 at alpha 0.5 gives 0.7, where a blend would give 0.6. Sums stop at 1, and only the
  // multiplying colour changes alpha.
  const Case cases[] = {
      {"defaults change nothing", texel, {}, texel},
      {"transparent black tint changes nothing", texel, {Rgba::White(), Rgba::Clear(), false}, texel},
      {"opaque white tint flashes white, alpha kept", texel, {Rgba::White(), Rgba::White(), false}, {1, 1, 1, 0.5f}},
      {"tint weighted by its alpha", texel, {Rgba::White(), {1, 1, 0, 0.5f}, false}, {0.7f, 0.9f, 0.6f, 0.5f}},
      {"colour multiplies", texel, {{0.5f, 1, 0, 0.5f}, Rgba::Clear(), false}, {0.1f, 0.4f, 0, 0.25f}},
      {"grayscale uses luminance", {1, 0, 0, 1}, {Rgba::White(), Rgba::Clear(), true}, {0.299f, 0.299f, 0.299f, 1}},
      {"grayscale then multiply then tint",
       {0, 1, 0, 1},
       {{0.5f, 0.5f, 0.5f, 1}, {0.1f, 0, 0, 1}, true},
       {0.587f * 0.5f + 0.1f, 0.587f * 0.5f, 0.587f * 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectColor(ShadeTexel(c.texel, c.style), c.expected);
  }
}

TEST(DrawListTest, ClipsNestAndDropQuadsOutside) {
  DrawList list;
  list.Clear({100, 100});
  list.PushClip({0, 0, 50, 50});
  list.PushClip({25, 25, 50, 50});
  // This rect lies wholly outside the clip but is still recorded, with the clip attached. Only a
  // clip with no area, as further down, drops quads.
  list.AddRect({0, 0, 10, 10}, Rgba::White());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.quads()[0].clipped);
  // A nested clip is cut to its parent: 25..75 within 0..50 leaves 25..50 on both axes.
  EXPECT_EQ(list.quads()[0].clip, (Rect{25, 25, 25, 25}));
  list.PopClip();
  list.PopClip();
  list.PushClip({0, 0, 10, 10});
  list.PushClip({20, 20, 10, 10});  // disjoint: nothing can show
  list.AddRect({0, 0, 100, 100}, Rgba::White());
  EXPECT_EQ(list.size(), 1u);
  list.PopClip();
  list.PopClip();
  list.AddRect({0, 0, 1, 1}, Rgba::White());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list.quads()[1].clipped);
}

TEST(DrawListTest, NineSliceKeepsCornersAndShrinksOversizedBorders) {
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(30, 30));
  sprite->border = {10, 10, 10, 10};
  DrawList list;
  list.Clear({500, 500});
  list.AddNineSlice(*sprite, {0, 0, 100, 60});
  ASSERT_EQ(list.size(), 9u);
  const DrawQuad& topLeft = list.quads()[0];
  EXPECT_EQ(topLeft.corners[2], (Vec2{10, 10}));
  EXPECT_NEAR(topLeft.uvs[2].x, 10.0f / 30, 1e-6f);
  const DrawQuad& middle = list.quads()[4];
  EXPECT_EQ(middle.corners[0], (Vec2{10, 10}));
  // The middle piece takes what the fixed 10-unit borders leave: x from 10 to 100 - 10 and y from
  // 10 to 60 - 10.
  EXPECT_EQ(middle.corners[2], (Vec2{90, 50}));

  list.Clear({500, 500});
  list.AddNineSlice(*sprite, {0, 0, 10, 40});  // narrower than both borders
  for (const DrawQuad& q : list.quads()) {
    EXPECT_GE(q.corners[0].x, 0);
    EXPECT_LE(q.corners[2].x, 10);
  }
  // Borders of 10 + 10 do not fit into a width of 10, so both are halved and the left piece ends
  // at 5.
  EXPECT_EQ(list.quads()[0].corners[2].x, 5);
}

// At a fractional UI scale the nine pieces must still tile the panel: every
// edge on a whole pixel, neighbours sharing it, so no rasteriser leaves a
// gap between two pieces or draws a translucent edge twice.
TEST(DrawListTest, NineSlicePiecesTileTheRoundedRectAtAnyScale) {
  struct Case {
    const char* what;
    Rect screen;
    float scale;
    SpriteBorder border;
  };
  const Case cases[] = {
      {"letterboxed popup at 0.8", {10.4f, 20.6f, 300.3f, 150.7f}, 0.8f, {12, 12, 12, 12}},
      {"odd scale, half-pixel origin", {0.5f, 0.5f, 217.25f, 63.75f}, 0.8333f, {9, 9, 9, 9}},
      {"uneven borders", {33.3f, 7.7f, 120.1f, 80.9f}, 1.37f, {7, 3, 11, 5}},
      {"narrower and lower than its borders", {3.3f, 4.7f, 9.9f, 5.1f}, 1.37f, {10, 10, 10, 10}},
      {"large scale", {1.1f, 2.2f, 400.4f, 90.9f}, 2.25f, {6, 6, 6, 6}},
      {"partly off the screen", {-12.5f, -3.25f, 50.5f, 40.25f}, 0.7f, {10, 10, 10, 10}},
  };
  auto sprite = Sprite::FromTexture(std::make_shared<Texture>(30, 30));
  auto whole = [](float v) { return v == std::floor(v); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sprite->border = c.border;
    DrawList list;
    list.Clear({500, 500});
    list.AddNineSlice(*sprite, c.screen, {}, c.scale);
    ASSERT_FALSE(list.quads().empty());
    // Edges are rounded, not the width: 10.4 goes to 10 and 10.4 + 300.3 to 311. Halves go up even
    // below zero, so -12.5 becomes -12, where std::round would give -13.
    const float x0 = std::floor(c.screen.x + 0.5f), x1 = std::floor(c.screen.xMax() + 0.5f);
    const float y0 = std::floor(c.screen.y + 0.5f), y1 = std::floor(c.screen.yMax() + 0.5f);
    std::vector<Rect> pieces;
    float area = 0;
    for (const DrawQuad& q : list.quads()) {
      const Rect piece{q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x,
                       q.corners[2].y - q.corners[0].y};
      EXPECT_TRUE(whole(piece.x) && whole(piece.y) && whole(piece.xMax()) && whole(piece.yMax()))
          << piece.x << "," << piece.y << " " << piece.width << "x" << piece.height;
      EXPECT_GE(piece.x, x0);
      EXPECT_GE(piece.y, y0);
      EXPECT_LE(piece.xMax(), x1);
      EXPECT_LE(piece.yMax(), y1);
      for (const Rect& other : pieces) {
        const Rect both = Rect::Intersect(piece, other);
        // Neighbours that share an edge intersect with zero width or height, which counts as
        // touching and not as overlapping.
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "two pieces overlap";
      }
      pieces.push_back(piece);
      // The sum can be compared exactly because whole numbers of this size have no rounding error
      // in a float.
      area += piece.width * piece.height;
    }
    // Inside the rounded rect, not overlapping, and as large as it: no gap.
    EXPECT_EQ(area, (x1 - x0) * (y1 - y0));
  }
}

TEST(RenderPassesTest, RunInOrderAndReplaceByName) {
  std::string trace;
  // Registered before the world pass on purpose of the check below: the stage decides the order,
  // and passes of the same stage keep the order of registration, hence "wu2".
  RenderPasses::Register("test.ui", RenderPasses::kUi, [&](DrawList&) { trace += "u"; });
  RenderPasses::Register("test.world", RenderPasses::kWorld, [&](DrawList& list) {
    trace += "w";
    list.PushClip({0, 0, 1, 1});  // left open on purpose
  });
  RenderPasses::Register("test.ui2", RenderPasses::kUi, [&](DrawList& list) {
    // Would write "!" if the clip left open by the world pass leaked into later passes.
    trace += list.HasClip() ? "!" : "2";
  });
  DrawList list;
  RenderPasses::BuildFrame(list, {10, 10});
  EXPECT_EQ(trace, "wu2");
  EXPECT_EQ(list.screenSize(), (Int2{10, 10}));
  // The same name replaces both the callback and the stage, so "u" disappears and "o" comes last.
  RenderPasses::Register("test.ui", RenderPasses::kOverlay, [&](DrawList&) { trace += "o"; });
  trace.clear();
  RenderPasses::BuildFrame(list, {10, 10});
  EXPECT_EQ(trace, "w2o");
  // The callbacks hold references to the local trace, so they must leave the global registry
  // before this test returns.
  for (const char* name : {"test.ui", "test.world", "test.ui2"}) RenderPasses::Unregister(name);
}

}  // namespace
}  // namespace engine

#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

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
  list.AddRect({0, 0, 10, 10}, Rgba::White());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.quads()[0].clipped);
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
  EXPECT_EQ(middle.corners[2], (Vec2{90, 50}));

  list.Clear({500, 500});
  list.AddNineSlice(*sprite, {0, 0, 10, 40});  // narrower than both borders
  for (const DrawQuad& q : list.quads()) {
    EXPECT_GE(q.corners[0].x, 0);
    EXPECT_LE(q.corners[2].x, 10);
  }
  EXPECT_EQ(list.quads()[0].corners[2].x, 5);
}

TEST(RenderPassesTest, RunInOrderAndReplaceByName) {
  std::string trace;
  RenderPasses::Register("test.ui", RenderPasses::kUi, [&](DrawList&) { trace += "u"; });
  RenderPasses::Register("test.world", RenderPasses::kWorld, [&](DrawList& list) {
    trace += "w";
    list.PushClip({0, 0, 1, 1});  // left open on purpose
  });
  RenderPasses::Register("test.ui2", RenderPasses::kUi, [&](DrawList& list) {
    trace += list.HasClip() ? "!" : "2";
  });
  DrawList list;
  RenderPasses::BuildFrame(list, {10, 10});
  EXPECT_EQ(trace, "wu2");
  EXPECT_EQ(list.screenSize(), (Int2{10, 10}));
  RenderPasses::Register("test.ui", RenderPasses::kOverlay, [&](DrawList&) { trace += "o"; });
  trace.clear();
  RenderPasses::BuildFrame(list, {10, 10});
  EXPECT_EQ(trace, "w2o");
  for (const char* name : {"test.ui", "test.world", "test.ui2"}) RenderPasses::Unregister(name);
}

}  // namespace
}  // namespace engine

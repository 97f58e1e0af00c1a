// The drawer skips blending where a quad can only cover what is under it,
// and draws pictures marked unsmoothed without blending neighbouring texels;
// both must leave every pixel as the plain rules say.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/surface_renderer.h"

namespace engine {
namespace {

constexpr Int2 kScreen{40, 10};
const Rgba kGround{1, 0, 0, 1};

TexturePtr Solid(Texture::Pixel pixel, const char* name) {
  auto t = std::make_shared<Texture>(4, 4, name);
  t->Fill(pixel);
  return t;
}

bool Near(Rgba a, Rgba b) {
  const float tolerance = 2.5f / 255.0f;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Frame {
  SurfaceRenderer surface;
  DrawList list;
  Frame() {
    surface.Resize(kScreen);
    list.Clear(kScreen);
    list.AddRect({0, 0, float(kScreen.x), float(kScreen.y)}, kGround);
  }
  Rgba Draw(int x, int y) {
    EXPECT_TRUE(surface.Draw(list));
    return surface.PixelAt(x, y);
  }
};

TEST(SdlDrawerTest, BlendsOnlyWhereWhatIsUnderneathShows) {
  const TexturePtr blue = Solid({0, 0, 255, 255}, "blue");
  TexturePtr holed = Solid({0, 0, 255, 255}, "holed");
  for (int y = 0; y < 4; ++y) holed->SetPixel(0, y, {0, 0, 255, 0});
  struct Case {
    const char* name;
    TexturePtr texture;  // null: a solid colour
    float alpha;
    Rgba expected;  // at the quad's centre, over red ground
  };
  const Case cases[] = {
      {"opaque picture at full strength", blue, 1, {0, 0, 1, 1}},
      {"opaque picture faded", blue, 0.5f, {0.5f, 0, 0.5f, 1}},
      {"solid colour at full strength", nullptr, 1, {0, 0, 1, 1}},
      {"solid colour faded", nullptr, 0.5f, {0.5f, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    Frame frame;
    const Rect where{0, 0, 20, 10};
    if (c.texture) {
      frame.list.AddImage(c.texture, where, {0, 0, 1, 1}, {.color = {1, 1, 1, c.alpha}});
    } else {
      frame.list.AddRect(where, {0, 0, 1, c.alpha});
    }
    EXPECT_TRUE(Near(frame.Draw(10, 5), c.expected)) << c.name;
  }

  // A transparent column keeps the picture blended: the ground shows there.
  Frame frame;
  frame.list.AddImage(holed, {0, 0, 40, 10}, {0, 0, 1, 1});
  EXPECT_TRUE(Near(frame.Draw(4, 5), kGround));
  EXPECT_TRUE(Near(frame.surface.PixelAt(30, 8), {0, 0, 1, 1}));
}

TEST(SdlDrawerTest, OnePictureDrawnBothWaysInAFrame) {
  const TexturePtr blue = Solid({0, 0, 255, 255}, "blue");
  Frame frame;
  frame.list.AddImage(blue, {0, 0, 20, 10}, {0, 0, 1, 1}, {.color = {1, 1, 1, 0.5f}});
  frame.list.AddImage(blue, {20, 0, 20, 10}, {0, 0, 1, 1});
  frame.list.AddImage(blue, {0, 0, 10, 10}, {0, 0, 1, 1}, {.color = {1, 1, 1, 0.5f}});
  EXPECT_TRUE(Near(frame.Draw(15, 5), {0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(Near(frame.surface.PixelAt(30, 5), {0, 0, 1, 1}));
  EXPECT_TRUE(Near(frame.surface.PixelAt(5, 5), {0.25f, 0, 0.75f, 1}));
}

TEST(SdlDrawerTest, UnsmoothedPicturesKeepHardEdgesWhenScaled) {
  // Black and white halves stretched over 40 pixels: smoothed, the middle
  // fades from one to the other; unsmoothed, it is one or the other.
  auto halves = std::make_shared<Texture>(2, 1, std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}, "halves");
  for (bool smooth : {true, false}) {
    halves->SetSmoothScaling(smooth);
    Frame frame;
    frame.list.AddImage(halves, {0, 0, 40, 10}, {0, 0, 1, 1});
    const float left = frame.Draw(16, 5).r, right = frame.surface.PixelAt(24, 5).r;
    if (smooth) {
      EXPECT_GT(left, 0.1f);
      EXPECT_LT(right, 0.9f);
    } else {
      EXPECT_EQ(left, 0.0f);
      EXPECT_EQ(right, 1.0f);
    }
  }
}

// A half-transparent panel stretched at a letterbox scale over a contrasting
// ground: one even tint from edge to edge, without a darker line where two
// pieces leave a gap or a lighter one where they overlap.
TEST(SdlDrawerTest, TranslucentNineSliceShowsNoSeams) {
  constexpr Int2 kPanelScreen{120, 80};
  SurfaceRenderer surface;
  ASSERT_TRUE(surface.Resize(kPanelScreen));
  DrawList list;
  list.Clear(kPanelScreen);
  list.AddRect({0, 0, float(kPanelScreen.x), float(kPanelScreen.y)}, kGround);
  auto sprite = Sprite::FromTexture(Solid({0, 0, 255, 255}, "panel"));
  sprite->border = {1, 1, 1, 1};  // in texture pixels: 9.7 on the screen
  const Rect panel{5.3f, 4.6f, 103.4f, 61.7f};
  list.AddNineSlice(*sprite, panel, {.color = {1, 1, 1, 0.5f}}, 9.7f);
  ASSERT_TRUE(surface.Draw(list));

  const Rgba inside{0.5f, 0, 0.5f, 1};
  const int x0 = 5, x1 = 109, y0 = 5, y1 = 66;  // the panel rounded to whole pixels
  int seams = 0;
  for (int y = 0; y < kPanelScreen.y; ++y) {
    for (int x = 0; x < kPanelScreen.x; ++x) {
      const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
      if (!Near(surface.PixelAt(x, y), in ? inside : kGround)) ++seams;
    }
  }
  EXPECT_EQ(seams, 0);
}

}  // namespace
}  // namespace engine

// Pictures copied onto atlas pages draw as they did from their own
// textures, and the frame's draws from one page go out in one call.
#include "engine/render/texture_atlas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/draw_batches.h"
#include "engine/render/surface_renderer.h"

namespace engine {
namespace {

constexpr Texture::Pixel kInk{20, 200, 90, 255};

// A `size` square picture, transparent but for a `blob` of ink.
SpritePtr Picture(int size, Rect blob, Texture::Pixel ink = kInk) {
  auto texture = std::make_shared<Texture>(size, size, "picture");
  for (int y = int(blob.y); y < int(blob.yMax()); ++y)
    for (int x = int(blob.x); x < int(blob.xMax()); ++x) texture->SetPixel(x, y, ink);
  return Sprite::FromTexture(texture, "picture", 50, {0.5f, 0.1f});
}

// Where the top-left corner of texel (x, y) of the picture's texture stands
// relative to the sprite's pivot, in world units.
Vec2 WorldOfTexel(const Sprite& s, float x, float y) {
  return {(x - s.rect.x - s.pivot.x * s.rect.width) / s.pixelsPerUnit,
          (s.rect.yMax() - y - s.pivot.y * s.rect.height) / s.pixelsPerUnit};
}

TEST(TextureAtlasTest, ATrimmedPictureKeepsItsInkWhereItWas) {
  TextureAtlas atlas(256);
  SpritePtr original = Picture(64, {10, 20, 30, 12});
  SpritePtr copy = atlas.Add(*original, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->texture, atlas.pages()[0]);
  EXPECT_EQ(copy->rect.width, 30);
  EXPECT_EQ(copy->rect.height, 12);
  EXPECT_EQ(copy->pixelsPerUnit, original->pixelsPerUnit);
  for (Vec2 corner : {Vec2{10, 20}, Vec2{40, 32}}) {
    const Vec2 was = WorldOfTexel(*original, corner.x, corner.y);
    const Vec2 now = WorldOfTexel(*copy, copy->rect.x + corner.x - 10, copy->rect.y + corner.y - 20);
    EXPECT_NEAR(now.x, was.x, 1e-5f);
    EXPECT_NEAR(now.y, was.y, 1e-5f);
  }
  EXPECT_EQ(copy->texture->GetPixel(int(copy->rect.x), int(copy->rect.y)), kInk);
  // A trimmed picture's ring stays transparent, as its margin was.
  EXPECT_EQ(copy->texture->GetPixel(int(copy->rect.x) - 1, int(copy->rect.y)).a, 0);
}

TEST(TextureAtlasTest, AWholePictureKeepsItsSizeAndRepeatsItsEdgeAroundIt) {
  TextureAtlas atlas(256);
  SpritePtr original = Picture(16, {0, 0, 16, 16});
  original->border = {3, 4, 5, 6};
  SpritePtr copy = atlas.Add(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->rect.width, 16);
  EXPECT_EQ(copy->rect.height, 16);
  EXPECT_EQ(copy->pivot, original->pivot);
  EXPECT_EQ(copy->border, original->border);
  EXPECT_TRUE(copy->atlasTried);
  const Texture& page = *copy->texture;
  const int x = int(copy->rect.x), y = int(copy->rect.y);
  // Sampled smoothly at its edge, the picture looks as it did clamped on its own texture.
  EXPECT_EQ(page.GetPixel(x - 1, y - 1), kInk);
  EXPECT_EQ(page.GetPixel(x + 16, y + 15), kInk);
  EXPECT_EQ(page.GetPixel(x + 17, y).a, 0);
}

TEST(TextureAtlasTest, SamePixelsAreStoredOnceAndAFullPageOpensAnother) {
  TextureAtlas atlas(64);
  SpritePtr a = atlas.Add(*Picture(24, {0, 0, 24, 24}));
  SpritePtr b = atlas.Add(*Picture(24, {0, 0, 24, 24}));
  SpritePtr c = atlas.Add(*Picture(24, {0, 0, 24, 24}, {1, 2, 3, 255}));
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(b->rect, a->rect);
  EXPECT_NE(c->rect, a->rect);
  EXPECT_EQ(atlas.pages().size(), 1u);
  // Two shelves of two under the white patch fill the page.
  SpritePtr d = atlas.Add(*Picture(24, {0, 0, 24, 24}, {9, 9, 9, 255}));
  SpritePtr e = atlas.Add(*Picture(24, {0, 0, 24, 24}, {8, 8, 8, 255}));
  ASSERT_TRUE(d && e);
  EXPECT_EQ(atlas.pages().size(), 1u);
  SpritePtr f = atlas.Add(*Picture(24, {0, 0, 24, 24}, {7, 7, 7, 255}));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(atlas.pages().size(), 2u);
  EXPECT_EQ(f->texture, atlas.pages()[1]);
  EXPECT_EQ(atlas.Add(*Picture(80, {0, 0, 80, 80})), nullptr);
  EXPECT_EQ(atlas.Add(Sprite{}), nullptr);
}

TEST(TextureAtlasTest, EveryPageHasAWhitePatch) {
  TextureAtlas atlas(128);
  ASSERT_NE(atlas.Add(*Picture(8, {0, 0, 8, 8})), nullptr);
  const Texture& page = *atlas.pages()[0];
  ASSERT_TRUE(page.HasWhiteTexel());
  const Vec2 uv = page.whiteTexel();
  for (int dy : {-1, 0})
    for (int dx : {-1, 0})
      EXPECT_EQ(page.GetPixel(int(uv.x * 128) + dx, int(uv.y * 128) + dy), (Texture::Pixel{255, 255, 255, 255}));
}

// A page already on the GPU that takes one more picture sends only that
// picture's area, in every copy the backend holds, and shows it.
TEST(TextureAtlasTest, APageSendsOnlyWhatItTookSinceTheLastUpload) {
  TextureAtlas atlas(128);
  SpritePtr first = atlas.Add(*Picture(8, {0, 0, 8, 8}));
  ASSERT_NE(first, nullptr);
  const Texture& page = *atlas.pages()[0];
  const uint32_t uploaded = page.version();
  std::vector<Rect> changed;
  EXPECT_TRUE(page.ChangesSince(uploaded, changed));
  EXPECT_TRUE(changed.empty());

  SurfaceRenderer surface;
  ASSERT_TRUE(surface.Resize({20, 10}));
  DrawList list;
  list.Clear({20, 10});
  list.AddSprite(*first, {0, 0, 8, 8});
  list.AddSprite(*first, {10, 0, 8, 8}, {Rgba::White(), Rgba::Clear(), true});  // the grey copy too
  ASSERT_TRUE(surface.Draw(list));

  SpritePtr second = atlas.Add(*Picture(8, {0, 0, 8, 8}, {250, 20, 20, 255}));
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(page.ChangesSince(uploaded, changed));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], (Rect{second->rect.x - 1, second->rect.y - 1, 10, 10}));
  EXPECT_FALSE(page.ChangesSince(0, changed));

  list.Clear({20, 10});
  list.AddSprite(*second, {0, 0, 8, 8});
  list.AddSprite(*second, {10, 0, 8, 8}, {Rgba::White(), Rgba::Clear(), true});
  ASSERT_TRUE(surface.Draw(list));
  const Rgba red = surface.PixelAt(4, 4), grey = surface.PixelAt(14, 4);
  EXPECT_NEAR(red.r, 250 / 255.0f, 2.0f / 255);
  EXPECT_NEAR(red.g, 20 / 255.0f, 2.0f / 255);
  EXPECT_NEAR(grey.r, grey.g, 1.0f / 255);
  EXPECT_NEAR(grey.r, Luminance(250 / 255.0f, 20 / 255.0f, 20 / 255.0f), 2.0f / 255);
}

// Quads of one page, plain rectangles between them and an opaque picture
// among translucent ones go out as one call; an added tint, another
// texture without a white patch or another clip start new calls.
TEST(DrawBatcherTest, ARunOfOnePageWithPlainRectanglesIsOneCall) {
  TextureAtlas atlas(128);
  SpritePtr inked = atlas.Add(*Picture(8, {2, 2, 4, 4}));
  SpritePtr opaque = atlas.Add(*Picture(8, {0, 0, 8, 8}, {200, 10, 10, 255}));
  auto own = std::make_shared<Texture>(4, 4, "own");
  own->Fill({255, 255, 255, 255});
  struct Case {
    const char* name;
    std::function<void(DrawList&)> add;
    size_t calls;
  };
  const Case cases[] = {
      {"page, rect, opaque page picture, rect",
       [&](DrawList& l) {
         l.AddSprite(*inked, {0, 0, 8, 8});
         l.AddRect({10, 0, 8, 8}, {0, 0, 1, 1});
         l.AddSprite(*opaque, {20, 0, 8, 8});
         l.AddRect({30, 0, 8, 8}, {0, 1, 0, 0.5f});
       },
       1},
      {"a rect first, then the page",
       [&](DrawList& l) {
         l.AddRect({10, 0, 8, 8}, {0, 0, 1, 1});
         l.AddSprite(*inked, {0, 0, 8, 8});
       },
       2},
      {"a texture of its own between",
       [&](DrawList& l) {
         l.AddSprite(*inked, {0, 0, 8, 8});
         l.AddImage(own, {10, 0, 4, 4}, {0, 0, 1, 1});
         l.AddRect({20, 0, 8, 8}, {0, 0, 1, 1});
       },
       3},
      {"a flash between",
       [&](DrawList& l) {
         l.AddSprite(*inked, {0, 0, 8, 8});
         l.AddSprite(*inked, {10, 0, 8, 8}, {Rgba::White(), Rgba{1, 1, 1, 1}});
         l.AddSprite(*inked, {20, 0, 8, 8});
       },
       3},
      {"another clip",
       [&](DrawList& l) {
         l.AddSprite(*inked, {0, 0, 8, 8});
         l.PushClip({0, 0, 20, 8});
         l.AddRect({10, 0, 8, 8}, {0, 0, 1, 1});
         l.PopClip();
       },
       2},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.Clear({40, 8});
    c.add(list);
    EXPECT_EQ(CountDrawCalls(list), c.calls) << c.name;
    SurfaceRenderer surface;
    ASSERT_TRUE(surface.Resize({40, 8}));
    ASSERT_TRUE(surface.Draw(list));
    EXPECT_EQ(surface.lastDrawCalls(), c.calls) << c.name;
  }
}

TEST(DrawBatcherTest, PlainRectanglesFromAPageKeepTheirColour) {
  TextureAtlas atlas(128);
  SpritePtr inked = atlas.Add(*Picture(8, {0, 0, 8, 8}));
  DrawList list;
  list.Clear({30, 8});
  list.AddSprite(*inked, {0, 0, 8, 8});
  list.AddRect({10, 0, 8, 8}, {0.2f, 0.4f, 0.8f, 1});
  list.AddRect({20, 0, 8, 8}, {1, 1, 1, 0.5f});
  SurfaceRenderer surface;
  ASSERT_TRUE(surface.Resize({30, 8}));
  ASSERT_TRUE(surface.Draw(list));
  ASSERT_EQ(surface.lastDrawCalls(), 1u);
  const Rgba blue = surface.PixelAt(14, 4);
  EXPECT_NEAR(blue.r, 0.2f, 2.0f / 255);
  EXPECT_NEAR(blue.g, 0.4f, 2.0f / 255);
  EXPECT_NEAR(blue.b, 0.8f, 2.0f / 255);
  const Rgba half = surface.PixelAt(24, 4);
  const Rgba bg = list.clearColor;
  EXPECT_NEAR(half.r, 0.5f + bg.r * 0.5f, 3.0f / 255);
  const Rgba ink = surface.PixelAt(4, 4);
  EXPECT_NEAR(ink.g, kInk.g / 255.0f, 2.0f / 255);
}

}  // namespace
}  // namespace engine

#include "engine/render/headless_platform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/letterbox.h"
#include "engine/render/render_passes.h"
#include "engine/render/sdl_drawer.h"

namespace engine {
namespace {

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  void TearDown() override { RenderPasses::Unregister("test.pass"); }
  static void ExpectPixel(const HeadlessPlatform& p, int x, int y, Rgba expected) {
    Rgba got = p.surface().PixelAt(x, y);
    constexpr float kByte = 2.5f / 255;
    EXPECT_NEAR(got.r, expected.r, kByte) << x << "," << y;
    EXPECT_NEAR(got.g, expected.g, kByte) << x << "," << y;
    EXPECT_NEAR(got.b, expected.b, kByte) << x << "," << y;
  }
};

TEST_F(HeadlessPlatformTest, ScreenshotIsAPngOfTheWindowSize) {
  HeadlessPlatform platform({64, 48});
  const auto path = std::filesystem::path(::testing::TempDir()) / "headless_shot.png";
  std::filesystem::remove(path);
  EXPECT_FALSE(platform.SaveScreenshot(path.string()));  // nothing drawn yet
  platform.Render();
  ASSERT_TRUE(platform.SaveScreenshot(path.string()));
  SDL_Surface* image = IMG_Load(path.string().c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 64);
  EXPECT_EQ(image->h, 48);
  SDL_FreeSurface(image);

  platform.SetWindowSize({20, 30});
  platform.Render();
  EXPECT_EQ(platform.surface().size(), (Int2{20, 30}));
  EXPECT_FALSE(platform.SaveScreenshot("/nonexistent-folder/x.png"));
}

TEST_F(HeadlessPlatformTest, ZeroSizeWindowDrawsNothingAndDoesNotCrash) {
  HeadlessPlatform platform({0, 0});
  platform.Render();
  EXPECT_FALSE(platform.SaveScreenshot(::testing::TempDir() + "/zero.png"));
}

TEST_F(HeadlessPlatformTest, PixelsFollowMultiplyTintGrayscaleAndClip) {
  // One texture of pure green.
  auto green = std::make_shared<Texture>(4, 4);
  green->Fill({0, 255, 0, 255});
  RenderPasses::Register("test.pass", RenderPasses::kWorld, [&](DrawList& list) {
    list.clearColor = Rgba::Black();
    list.AddRect({0, 0, 10, 10}, {1, 0, 0, 1});                            // solid red
    list.AddImage(green, {10, 0, 10, 10}, {0, 0, 1, 1}, {{0.5f, 0.5f, 0.5f, 1}, Rgba::Clear(), false});
    list.AddImage(green, {20, 0, 10, 10}, {0, 0, 1, 1}, {Rgba::White(), {0, 0, 1, 0.5f}, false});
    list.AddImage(green, {30, 0, 10, 10}, {0, 0, 1, 1}, {Rgba::White(), Rgba::Clear(), true});
    list.AddImage(green, {40, 0, 5, 10}, {0, 0, 1, 1}, {Rgba::White(), Rgba::White(), false});
    list.AddImage(green, {45, 0, 5, 10}, {0, 0, 1, 1}, {{1, 1, 1, 0.5f}, {0, 0, 1, 1}, false});
    list.PushClip({50, 0, 5, 10});
    list.AddRect({50, 0, 10, 10}, Rgba::White());
    list.PopClip();
  });
  HeadlessPlatform platform({64, 16});
  platform.Render();
  ExpectPixel(platform, 5, 5, {1, 0, 0, 1});
  ExpectPixel(platform, 15, 5, {0, 0.5f, 0, 1});           // multiplied
  ExpectPixel(platform, 25, 5, {0, 1, 0.5f, 1});           // blue added at half strength
  ExpectPixel(platform, 35, 5, {0.587f, 0.587f, 0.587f, 1});  // grey
  ExpectPixel(platform, 42, 5, {1, 1, 1, 1});              // white flash
  ExpectPixel(platform, 47, 5, {0, 0.5f, 0.5f, 1});        // tinted at half opacity over black
  ExpectPixel(platform, 52, 5, {1, 1, 1, 1});              // inside the clip
  ExpectPixel(platform, 57, 5, {0, 0, 0, 1});              // clipped away
}

// Frames are laid out every time but drawn only when their pixels are used;
// whatever asks for pixels still gets the last frame.
TEST_F(HeadlessPlatformTest, DrawsOnlyTheFramesWhosePicturesAreUsed) {
  Rgba color{1, 0, 0, 1};
  int built = 0;
  RenderPasses::Register("test.pass", RenderPasses::kWorld, [&](DrawList& list) {
    ++built;
    list.AddRect({0, 0, 8, 8}, color);
  });
  HeadlessPlatform platform({8, 8});
  for (int i = 0; i < 5; ++i) platform.Render();
  EXPECT_EQ(built, 5);
  EXPECT_EQ(platform.drawnFrames(), 0);

  platform.WantPicture();
  color = {0, 1, 0, 1};
  platform.Render();
  EXPECT_EQ(platform.drawnFrames(), 1);
  ExpectPixel(platform, 4, 4, {0, 1, 0, 1});

  // Not announced: drawn when a pixel or a screenshot asks, once.
  color = {0, 0, 1, 1};
  platform.Render();
  EXPECT_EQ(platform.drawnFrames(), 1);
  ExpectPixel(platform, 4, 4, {0, 0, 1, 1});
  EXPECT_TRUE(platform.SaveScreenshot((std::filesystem::path(::testing::TempDir()) / "late_shot.png").string()));
  EXPECT_EQ(platform.drawnFrames(), 2);
}

// A window of another shape than the game's keeps the game's screen at its
// own shape, centred between bars; the game draws in that screen's pixels.
TEST_F(HeadlessPlatformTest, ALetterboxedScreenSitsBetweenBars) {
  RenderPasses::Register("test.pass", RenderPasses::kWorld, [&](DrawList& list) {
    list.clearColor = Rgba::White();
    list.AddRect({0, 0, 2, 2}, {1, 0, 0, 1});  // the screen's top-left corner
  });
  HeadlessPlatform platform({40, 16});
  platform.SetLetterbox({0.25f, 0.5f});
  EXPECT_EQ(platform.OutputSize(), (Int2{40, 16}));
  EXPECT_EQ(platform.WindowSize(), (Int2{8, 16}));
  EXPECT_EQ(platform.ScreenOrigin(), (Int2{16, 0}));
  EXPECT_EQ(platform.WindowToScreen({20, 5}), (Vec2{4, 5}));
  platform.Render();
  EXPECT_EQ(platform.surface().size(), (Int2{40, 16}));
  const Rgba bar = SdlDrawer::kBarColor;
  ExpectPixel(platform, 2, 8, bar);
  ExpectPixel(platform, 37, 8, bar);
  ExpectPixel(platform, 16, 0, {1, 0, 0, 1});
  ExpectPixel(platform, 20, 8, {1, 1, 1, 1});
}

TEST(LetterboxTest, FitsTheScreenCentredAtItsShape) {
  struct Case {
    Int2 window;
    Int2 origin;
    Int2 size;
  };
  const Letterbox portrait{9.0f / 21.0f, 9.0f / 16.0f};
  const Case cases[] = {
      {{540, 960}, {0, 0}, {540, 960}},     // the game's own shape
      {{1024, 768}, {296, 0}, {432, 768}},  // landscape: bars left and right
      {{500, 960}, {0, 0}, {500, 960}},     // a little narrower still fits
      {{400, 1200}, {0, 133}, {400, 933}},   // far too tall: bars above and below
      {{0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    Int2 origin, size;
    portrait.Fit(c.window, origin, size);
    EXPECT_EQ(origin, c.origin) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(size, c.size) << c.window.x << "x" << c.window.y;
  }
  Int2 origin, size;
  Letterbox{}.Fit({1024, 768}, origin, size);
  EXPECT_EQ(size, (Int2{1024, 768}));
}

}  // namespace
}  // namespace engine

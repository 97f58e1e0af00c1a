#include "engine/render/headless_platform.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_passes.h"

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

}  // namespace
}  // namespace engine

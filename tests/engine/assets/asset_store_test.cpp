/*
 * Runs the asset store against a real folder of small pictures, sounds and texts that is built
 * anew for each fixture test. A lookup goes from a normalised path to a file, then to the
 * registered providers, and the answer is kept, whether it is an asset or a miss. The tests
 * observe this through pointer equality, the fileReads counter and the log lines caught by a sink.
 * The store and the log are static, so every fixture test must set them up and put them back.
 */
#include "engine/assets/asset_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Gives each test its own asset folder and sorts the log into errors_ and infos_, so a test can
// count what was reported and at which level.
class AssetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    root_ = fs::path(::testing::TempDir()) / ("assets_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // WritePng doesn't create parent folders as Write does, so the folders for pictures have to
    // exist first.
    fs::create_directories(root_ / "Sprites" / "units");
    fs::create_directories(root_ / "Sounds");
    WritePng("Sprites/box.png", 8, 4);
    WritePng("Sprites/units/peasant.png", 2, 2);
    Write("Sprites/panel.png", "");  // replaced below by a real picture with settings
    WritePng("Sprites/panel.png", 30, 30);
    Write("Sprites/panel.sprite.json", R"({"pivot": [0.5, 0], "pixelsPerUnit": 50, "border": [10, 9, 8, 7]})");
    Write("Sprites/broken.png", "this is not a picture");
    Write("Sprites/star.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#f00"/></svg>)");
    Write("Localization/en-US.json", "\xEF\xBB\xBF{\"a\": 1}");
    // Carries the RIFF and WAVE marks but no usable chunks, so the load has to fail on the content
    // and not on a missing file.
    Write("Sounds/bad.wav", "RIFF....WAVEjunk");
    // One second of a constant 1000, so the decoding test can check any sample and the length.
    auto clip = AudioClip::FromSamples("beep", std::vector<int16_t>(22050, 1000), 22050, 1);
    auto wav = clip->ToWav();
    Write("Sounds/beep.wav", std::string(wav.begin(), wav.end()));
    AssetStore::Reset();
    AssetStore::SetRoot(root_);
    PlatformLog::SetQuiet(true);
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
    PlatformLog::SetSink([this](PlatformLog::Level level, const std::string& line) {
      (level == PlatformLog::Level::Error ? errors_ : infos_).push_back(line);
    });
  }
  void TearDown() override {
    PlatformLog::SetSink(nullptr);
    PlatformLog::SetQuiet(false);
    AssetStore::Reset();
    fs::remove_all(root_);
  }
  void Write(const std::string& rel, const std::string& content) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << content;
  }
  // ASSERT_EQ needs a function returning void, and a failure leaves only this helper, not the test
  // that called it.
  void WritePng(const std::string& rel, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 128, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (root_ / rel).string().c_str()), 0);
    SDL_FreeSurface(s);
  }
  fs::path root_;
  std::vector<std::string> errors_, infos_;
};

TEST(AssetPathTest, NormalisesSeparatorsAndRefusesEscapes) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Sprites/box", "Sprites/box"},
      {"Sprites\\box", "Sprites/box"},
      {"Sprites\\\\units//peasant", "Sprites/units/peasant"},
      {"./Sprites/./box", "Sprites/box"},
      {"Sprites/box/", "Sprites/box"},
      {"Sprites/../../etc/passwd", ""},
      {"..\\secret", ""},
      {"/etc/passwd", ""},
      {"\\\\server\\share", ""},
      {"C:\\Windows", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetStore::NormalizePath(c.in), c.out) << c.in;
}

TEST_F(AssetStoreTest, FindsFilesByPathWithEitherSeparatorAndOptionalExtension) {
  SpritePtr a = AssetStore::LoadSprite("Sprites/box");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->texture->width(), 8);
  EXPECT_EQ(a->name, "box");
  // Equal pointers show that both spellings reach one cached sprite, not two loads of the same
  // picture.
  EXPECT_EQ(AssetStore::LoadSprite("Sprites\\box"), a);
  EXPECT_NE(AssetStore::LoadSprite("Sprites/box.png"), nullptr);
  EXPECT_NE(AssetStore::LoadSprite("Sprites\\units\\peasant"), nullptr);
  EXPECT_EQ(AssetStore::LoadSprite("sprites/box"), nullptr);  // names are exact
  auto text = AssetStore::LoadText("Localization\\en-US");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "{\"a\": 1}");  // byte-order mark dropped
  // This path would end up inside the root again, yet it is refused: a ".." is not resolved, even
  // when harmless.
  EXPECT_EQ(AssetStore::LoadSprite("Sprites/../Sprites/box"), nullptr);
}

TEST_F(AssetStoreTest, RepeatedLookupsCostNoFileAccessAndMissesAreReportedOnce) {
  ASSERT_NE(AssetStore::LoadSprite("Sprites/box"), nullptr);
  EXPECT_FALSE(AssetStore::LoadText("Localization/fr-FR").has_value());
  // Taken after one hit and one miss, so the loop below measures only repeated lookups of those
  // two.
  const size_t reads = AssetStore::fileReads();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(AssetStore::LoadSprite("Sprites/box"), nullptr);
    EXPECT_NE(AssetStore::LoadSprite("Sprites\\box"), nullptr);
    EXPECT_FALSE(AssetStore::LoadText("Localization/fr-FR").has_value());
    // First asked for after the count was taken, and still no read is counted: a file that isn't
    // there costs none. Over the loop this path misses three times, but adds a single line to
    // infos_.
    EXPECT_EQ(AssetStore::LoadAudio("Sounds/none"), nullptr);
  }
  EXPECT_EQ(AssetStore::fileReads(), reads);
  EXPECT_EQ(infos_.size(), 2u);  // one line per missing asset
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AssetStoreTest, CorruptFilesAreAbsentAndReportedOnceAsErrors) {
  // Six failed loads give two errors. The picture is asked for first, which fixes the order of
  // errors_ checked below.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(AssetStore::LoadSprite("Sprites/broken"), nullptr);
    EXPECT_EQ(AssetStore::LoadTexture("Sprites/broken"), nullptr);
    EXPECT_EQ(AssetStore::LoadAudio("Sounds/bad"), nullptr);
  }
  ASSERT_EQ(errors_.size(), 2u);  // the picture once (sprite and texture share it), the sound once
  EXPECT_NE(errors_[0].find("Sprites/broken.png"), std::string::npos);
  EXPECT_NE(errors_[1].find("Sounds/bad.wav"), std::string::npos);
}

TEST_F(AssetStoreTest, SvgIsDrawnOnceAtTheSizeAsked) {
  SpritePtr natural = AssetStore::LoadSprite("Sprites/star");
  ASSERT_NE(natural, nullptr);
  EXPECT_EQ(natural->texture->width(), 20);
  EXPECT_EQ(natural->texture->height(), 10);
  // A zero side is worked out from the picture's proportions: 20x10 at width 80 gives a height of
  // 80 x 10 / 20 = 40.
  SpritePtr big = AssetStore::LoadSprite("Sprites/star", {80, 0});
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->texture->width(), 80);
  EXPECT_EQ(big->texture->height(), 40);  // proportions kept
  // The middle of the 80x40 picture. The red rectangle covers the whole drawing, so a transparent
  // pixel here would mean that nothing was drawn.
  Texture::Pixel p = big->texture->GetPixel(40, 20);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.a, 255);
  // The size belongs to the cached answer: the natural and the 80-wide sprite exist side by side,
  // and asking for 80 again returns the second without a read.
  size_t reads = AssetStore::fileReads();
  EXPECT_EQ(AssetStore::LoadSprite("Sprites/star", {80, 0}), big);
  EXPECT_EQ(AssetStore::fileReads(), reads);
}

TEST_F(AssetStoreTest, SpriteSettingsFileGivesPivotPixelsPerUnitAndBorder) {
  SpritePtr panel = AssetStore::LoadSprite("Sprites/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(panel->pixelsPerUnit, 50);
  EXPECT_EQ(panel->border, (SpriteBorder{10, 9, 8, 7}));
  // 30 pixels at 50 pixels per unit make 30 / 50 = 0.6 units on each side.
  EXPECT_EQ(panel->WorldSize(), (Vec2{0.6f, 0.6f}));
  // The settings file is not an asset of its own in listings.
  auto listed = AssetStore::List("Sprites");
  // Names come sorted and without extension. The picture in units is absent because this listing
  // doesn't descend, and broken is present because listing doesn't decode.
  EXPECT_EQ(listed, (std::vector<std::string>{"Sprites/box", "Sprites/broken", "Sprites/panel", "Sprites/star"}));
}

// Makes sprites and a sound in memory. It also answers to "Sprites/box" with a 3x3 picture, so
// that a test can tell by the width whether the 8-wide file or the provider was used.
class GeneratedSprites : public AssetProvider {
 public:
  SpritePtr LoadSprite(const std::string& path, Int2) override {
    ++calls;
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    if (path.rfind("Sprites/gen_", 0) != 0 && path != "Sprites/box") return nullptr;
    return Sprite::FromTexture(std::make_shared<Texture>(3, 3), path);
  }
  AudioClipPtr LoadAudio(const std::string& path) override {
    if (path != "Sounds/synth") return nullptr;
    return AudioClip::FromSamples("synth", std::vector<int16_t>(441), 44100, 1);
  }
  void List(const std::string& folder, bool, std::vector<std::string>& out) override {
    if (folder == "Sprites") out.push_back("Sprites/gen_a");
  }
  int calls = 0;
};

TEST_F(AssetStoreTest, ProvidersAnswerByNameAfterFilesAndJoinListings) {
  EXPECT_EQ(AssetStore::LoadSprite("Sprites/gen_a"), nullptr);  // before the provider: absent
  auto provider = std::make_shared<GeneratedSprites>();
  // The same name has just missed, so adding a provider must make the store ask again and not
  // repeat the remembered miss.
  AssetStore::AddProvider(provider);
  SpritePtr gen = AssetStore::LoadSprite("Sprites\\gen_a");
  ASSERT_NE(gen, nullptr);
  EXPECT_EQ(AssetStore::LoadSprite("Sprites/gen_a"), gen);
  EXPECT_EQ(provider->calls, 1);                                          // cached like a file
  EXPECT_EQ(AssetStore::LoadSprite("Sprites/box")->texture->width(), 8);  // the file wins
  ASSERT_NE(AssetStore::LoadAudio("Sounds\\synth"), nullptr);
  // 441 samples at 44100 per second last 0.01 seconds.
  EXPECT_NEAR(AssetStore::LoadAudio("Sounds/synth")->length(), 0.01f, 1e-6f);
  // The provider compares the folder with "Sprites" exactly, so its sprite is listed only if the
  // store drops the trailing slash before asking.
  auto listed = AssetStore::List("Sprites/");
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Sprites/gen_a"), listed.end());
  auto all = AssetStore::List("Sprites", true);
  EXPECT_NE(std::find(all.begin(), all.end(), "Sprites/units/peasant"), all.end());
}

TEST_F(AssetStoreTest, WavFilesDecodeToSamples) {
  AudioClipPtr beep = AssetStore::LoadAudio("Sounds/beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_TRUE(beep->isPcm());
  EXPECT_EQ(beep->sampleRate(), 22050);
  EXPECT_NEAR(beep->length(), 1.0f, 1e-4f);
  EXPECT_EQ(beep->samples()[100], 1000);
}

TEST_F(AssetStoreTest, MissingRootIsReportedAndEverythingIsAbsent) {
  AssetStore::SetRoot(root_ / "nowhere");
  EXPECT_EQ(AssetStore::LoadSprite("Sprites/box"), nullptr);
  EXPECT_TRUE(AssetStore::List("Sprites").empty());
  // The missing root is the single error, although a load and a listing both ran into it.
  EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
}  // namespace engine

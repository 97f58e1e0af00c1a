/*
 * Checks how AssetDB caches, reports and finds assets, using a provider that counts its calls in
 * place of real asset files. The fixture resets the asset store, points it at a folder it never
 * creates and adds that provider, so an answer can be traced to either the provider or a cache.
 * Tests then compare returned pointers, the provider's counter and the captured log lines. The
 * last test leaves the provider aside and queries registered object templates by folder and class.
 */
#include "src/framework/modules/asset_db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "src/framework/documents/documents_fixture.h"

namespace drumfield {
namespace {

// Answers every path under "Present/" and counts how often it was asked.
class CountingProvider : public engine::AssetProvider {
 public:
  int asked = 0;
  // Text exists for two exact paths only, while the loaders below accept any path that starts with
  // "Present/". The second text breaks off after the colon, so parsing it must fail.
  std::optional<std::string> LoadText(const std::string& path) override {
    ++asked;
    if (path == "Present/tinted") return R"({"color": {"r": 0.5, "g": 0.25, "b": 1, "a": 0.75}, "grayscale": true})";
    if (path == "Present/broken") return std::string("{\"color\": ");
    return std::nullopt;
  }
  engine::SpritePtr LoadSprite(const std::string& path, engine::Int2) override {
    ++asked;
    if (!path.starts_with("Present/")) return nullptr;
    return engine::Sprite::FromTexture(std::make_shared<engine::Texture>(4, 4, path), path);
  }
  engine::TexturePtr LoadTexture(const std::string& path, engine::Int2) override {
    ++asked;
    return path.starts_with("Present/") ? std::make_shared<engine::Texture>(4, 4, path) : nullptr;
  }
  engine::AudioClipPtr LoadAudio(const std::string& path) override {
    ++asked;
    if (!path.starts_with("Present/")) return nullptr;
    return engine::AudioClip::FromSamples(path, std::vector<int16_t>(10, 0), 44100, 1);
  }
};

class AssetDBTest : public testing::DocumentsFixture {
 protected:
  // The base fixture runs first because folder_ comes from it. The store is reset before the root
  // and the provider are set, so nothing cached by an earlier test can answer.
  void SetUp() override {
    DocumentsFixture::SetUp();
    engine::AssetStore::Reset();
    engine::AssetStore::SetRoot(folder_ / "no-assets");
    provider_ = std::make_shared<CountingProvider>();
    engine::AssetStore::AddProvider(provider_);
  }
  void TearDown() override {
    engine::AssetStore::Reset();
    DocumentsFixture::TearDown();
  }
  // Compares whole lines, so a message with extra text around it counts as zero.
  int LinesWith(const std::string& text) const {
    return int(std::count_if(log_.begin(), log_.end(), [&](const std::string& l) { return l == text; }));
  }
  std::shared_ptr<CountingProvider> provider_;
};

// One row per asset kind: how to load it, the message prefix expected in the log, and how many
// times that line may appear after two failed loads of one path.
struct MissingCase {
  const char* kind;
  std::function<bool(const std::string&)> load;  // true when found
  const char* message;
  int reportsForTwoCalls;
};

TEST_F(AssetDBTest, MissingAssetsAreReportedOnceExceptSprites) {
  const MissingCase cases[] = {
      {"sound", [](const std::string& p) { return AssetDB::LoadSound(p) != nullptr; }, "Can't load sound: ", 1},
      {"template", [](const std::string& p) { return AssetDB::LoadObjectTemplate(p) != nullptr; },
       "Can't load object template: ", 1},
      {"texture", [](const std::string& p) { return AssetDB::LoadTexture(p) != nullptr; }, "Can't load texture: ", 1},
      {"material", [](const std::string& p) { return AssetDB::LoadMaterial(p) != nullptr; },
       "Can't load material: ", 1},
      {"sprite", [](const std::string& p) { return AssetDB::LoadSprite(p) != nullptr; }, "Can't load sprite: ", 2},
  };
  // The second call separates the kinds. A miss that is remembered logs one line, while the sprite
  // row expects a line from each call.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The kind is part of both path and message, as in "Can't load sound: Missing/sound", so the
    // rows can't count each other's lines.
    std::string path = std::string("Missing/") + c.kind;
    EXPECT_FALSE(c.load(path));
    EXPECT_FALSE(c.load(path));
    EXPECT_EQ(LinesWith(c.message + path), c.reportsForTwoCalls);
  }
}

TEST_F(AssetDBTest, MissingSpriteIsLookedUpAgainAndFoundOnceItAppears) {
  EXPECT_EQ(AssetDB::LoadSprite("Later/hero"), nullptr);
  // The asset store remembers the miss; a new folder of assets forgets it.
  engine::AssetStore::ClearCache();
  // Passes "Later/hero" on as "Present/Later/hero", which the base class accepts. The provider
  // from SetUp still declines the plain path, so the sprite can come only from this one.
  struct LateProvider : CountingProvider {
    engine::SpritePtr LoadSprite(const std::string& path, engine::Int2 size) override {
      return CountingProvider::LoadSprite("Present/" + path, size);
    }
  };
  engine::AssetStore::AddProvider(std::make_shared<LateProvider>());
  EXPECT_NE(AssetDB::LoadSprite("Later/hero"), nullptr);
}

TEST_F(AssetDBTest, CacheHitsNeverLoadAgain) {
  auto sound = AssetDB::LoadSound("Present/drum");
  auto sprite = AssetDB::LoadSprite("Present/crest");
  auto texture = AssetDB::LoadTexture("Present/sky");
  // Without this, the comparisons below would also pass with null on both sides.
  ASSERT_TRUE(sound && sprite && texture);
  engine::AssetStore::ClearCache();  // so only the module's own cache can answer
  int asked = provider_->asked;
  EXPECT_EQ(AssetDB::LoadSound("Present/drum"), sound);
  EXPECT_EQ(AssetDB::LoadSprite("Present/crest"), sprite);
  // The provider builds a new texture on every call, so an equal pointer means that the cached one
  // was returned.
  EXPECT_EQ(AssetDB::LoadTexture("Present/sky"), texture);
  EXPECT_EQ(AssetDB::LoadSound("Missing/one"), nullptr);
  int afterMiss = provider_->asked;
  // A repeated miss must leave the counter where the first miss put it.
  EXPECT_EQ(AssetDB::LoadSound("Missing/one"), nullptr);
  EXPECT_EQ(provider_->asked, afterMiss);
  EXPECT_GT(afterMiss, asked);  // only the first miss went to the store
}

TEST_F(AssetDBTest, MaterialsAreReadFromTheirTextAndBadOnesAreAbsent) {
  auto material = AssetDB::LoadMaterial("Present/tinted");
  // Fatal on failure, because the next lines dereference the material.
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->name, "Present/tinted");
  EXPECT_FLOAT_EQ(material->color.g, 0.25f);
  EXPECT_FLOAT_EQ(material->color.a, 0.75f);
  EXPECT_TRUE(material->grayscale);
  EXPECT_EQ(AssetDB::LoadMaterial("Present/tinted"), material);  // shared, like the renderers expect
  EXPECT_EQ(AssetDB::LoadMaterial("Present/broken"), nullptr);
  EXPECT_EQ(LinesWith("Can't load material: Present/broken"), 1);
}

// Empty classes that serve only as two distinct types for the template filter.
class Marker : public engine::Behaviour {};
class OtherMarker : public engine::Behaviour {};

TEST_F(AssetDBTest, TemplatesOfOneClassInOneFolder) {
  auto build = [](engine::Node* parent) { return engine::Node::Create("t", parent); };
  // Each path tests one rule. The backslash in "meteor" must count as a slash, "smoke" has the
  // wrong class, "spark" lies one folder deeper, and "Fxtra" begins with the same letters but is
  // another folder. Only "heal" and "meteor" remain.
  engine::Templates::Register("AssetDBTest/Fx\\meteor", build, &typeid(Marker));
  engine::Templates::Register("AssetDBTest/Fx/heal", build, &typeid(Marker));
  engine::Templates::Register("AssetDBTest/Fx/smoke", build, &typeid(OtherMarker));
  engine::Templates::Register("AssetDBTest/Fx/deep/spark", build, &typeid(Marker));
  engine::Templates::Register("AssetDBTest/Fxtra/bolt", build, &typeid(Marker));
  auto found = AssetDB::LoadObjectTemplates<Marker>("AssetDBTest\\Fx");
  std::vector<std::string> paths;
  // Paths are normalized because "meteor" was registered with a backslash, and sorted below so
  // that the order of the result doesn't matter.
  for (auto& t : found) paths.push_back(engine::Templates::NormalizePath(t->path));
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"AssetDBTest/Fx/heal", "AssetDBTest/Fx/meteor"}));
  EXPECT_NE(AssetDB::LoadObjectTemplate("AssetDBTest/Fx/heal"), nullptr);
}

}  // namespace
}  // namespace drumfield

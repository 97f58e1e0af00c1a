// Every picture and sound the battle catalogue asks for, requested the way
// the game requests it: by name through the asset store, with the game's
// generated content plugged in.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/assets/asset_store.h"
#include "src/art/art_asset_provider.h"
#include "src/battle/objects_config_library.h"
#include "src/campaign/world_data.h"
#include "src/cards/units.h"

namespace drumfield {
namespace {

class NamedAssetsTest : public ::testing::Test {
 protected:
  // The store is reached through static calls, so its settings are shared by the tests of one
  // process. The reset comes first, then the root and the provider, so each test starts from this
  // set-up alone.
  void SetUp() override {
    engine::AssetStore::Reset();
    engine::AssetStore::SetRoot(DRUMFIELD_ASSETS_DIR);
    engine::AssetStore::AddProvider(std::make_shared<ArtAssetProvider>(DRUMFIELD_ASSETS_DIR));
  }
  void TearDown() override { engine::AssetStore::Reset(); }
};

// Only the two corners of each animation's range are requested, not all the frames between. For a
// unit named Goblin that is "Sprites\Goblin_1_Idle_0_0" and "Sprites\Goblin_1_Idle_4_11", then the
// same for Walk and Attack.
TEST_F(NamedAssetsTest, EveryCardHasAnAvatarAndEveryUnitItsFrames) {
  constexpr int kLastStep = 4;
  constexpr int kLastFrame = 11;
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    const std::string name = ResourceIdName(id);
    // A catalogue entry that is neither unit nor spell needs no avatar, but it still goes through
    // the frame checks below.
    if (Units::IsUnitOrSpell(id)) {
      EXPECT_NE(engine::AssetStore::LoadSprite("Avatars/" + name), nullptr) << name;
    }
    // Spells are asked for an avatar only; no animation frames are requested for them.
    if (definition->HasTag(UnitTag::Spell)) continue;
    for (const char* animation : {"Idle", "Walk", "Attack"}) {
      const std::string prefix = "Sprites\\" + name + "_1_" + animation + "_";
      EXPECT_NE(engine::AssetStore::LoadSprite(prefix + "0_0"), nullptr) << prefix;
      EXPECT_NE(engine::AssetStore::LoadSprite(prefix + std::to_string(kLastStep) + "_" + std::to_string(kLastFrame)),
                nullptr)
          << prefix;
    }
  }
}

TEST_F(NamedAssetsTest, EverySoundTheCatalogueNamesCanBePlayed) {
  // A set, because many entries may name the same sound and one load of each is enough.
  std::set<std::string> sounds;
  auto collect = [&](const std::vector<std::string>& list) { sounds.insert(list.begin(), list.end()); };
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    collect(definition->damageSounds);
    collect(definition->dieSounds);
    collect(definition->warcrySounds);
    collect(definition->whooshSounds);
  }
  collect(ObjectsConfigLibrary::critterDamage());
  collect(ObjectsConfigLibrary::whooshSounds());
  collect(ObjectsConfigLibrary::woodenDamage());
  collect(ObjectsConfigLibrary::woodenDie());
  // Without this an empty catalogue would pass, as the loop below would have nothing to check.
  ASSERT_FALSE(sounds.empty());
  for (const auto& sound : sounds) EXPECT_NE(engine::AssetStore::LoadAudio("Sounds\\" + sound), nullptr) << sound;
}

TEST_F(NamedAssetsTest, EveryEnemyAndRewardOfTheWorldMapsIsDrawn) {
  int worldsRead = 0;
  // Walks the enum by its integer values, both ends included, so a world numbered outside Grimwald
  // to Shell is not visited. One that does not load is skipped, which is why the count at the end
  // must reach at least one.
  for (int w = int(WorldId::Grimwald); w <= int(WorldId::Shell); ++w) {
    const std::optional<WorldData> world = WorldData::Load(WorldId(w));
    if (!world) continue;
    ++worldsRead;
    for (const WorldCellData& cell : world->cells) {
      for (const EnemySpawnInfo& enemy : cell.enemies) {
        // One walking frame stands for the whole enemy here.
        const std::string frame = "Sprites\\" + ResourceIdName(enemy.unit) + "_1_Walk_4_0";
        EXPECT_NE(engine::AssetStore::LoadSprite(frame), nullptr) << frame;
      }
      for (const ContentObject<ResourceId>& reward : cell.rewards) {
        const std::string avatar = "Avatars/" + ResourceIdName(reward.entity);
        EXPECT_NE(engine::AssetStore::LoadSprite(avatar), nullptr) << avatar;
      }
    }
  }
  EXPECT_GE(worldsRead, 1);
}

}  // namespace
}  // namespace drumfield

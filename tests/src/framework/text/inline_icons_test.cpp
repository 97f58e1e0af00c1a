/*
 * Checks that each icon name listed here has a picture path, and that after Install the text
 * engine resolves a known name and returns null for an unknown one.
 */
#include "src/framework/text/inline_icons.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/ui/text.h"

TEST(InlineIcons, EveryCurrencyAndChestTheFormatsShowHasAPicture) {
  engine::AssetStore::Reset();
  for (const char* name : {"Gold", "Gem", "Energy", "Time", "Glory", "Mana", "Scroll", "Part", "Premium",
                           "BattlePoints", "Key", "SmallChest", "MediumChest", "BigChest", "RareChest", "EpicChest",
                           "LegendaryChest", "DailyChest"}) {
    EXPECT_NE(drumfield::InlineIcons::PathOf(name), "") << name;
  }
  EXPECT_EQ(drumfield::InlineIcons::PathOf("NoSuchThing"), "");
  drumfield::InlineIcons::Install();
  auto gold = engine::Text::ResolveSprite("Gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(engine::Text::ResolveSprite("NoSuchThing"), nullptr);
  // The resolver is static and would otherwise stay installed for later tests.
  engine::Text::SetSpriteResolver(nullptr);
}

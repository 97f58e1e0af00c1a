/*
 * Holds the art catalogue to the drawings on disk and to the frame provider: each listed picture
 * must exist as an SVG, and each player card must also be a battle unit with an avatar.
 */
#include "src/art/art_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "src/art/unit_sprite_provider.h"

namespace drumfield {
namespace {

bool PictureExists(const std::string& path) {
    // Paths come without an extension, so "Avatars/X" is looked up as "Avatars/X.svg" under the
    // assets folder.
    return std::filesystem::exists(std::filesystem::path(DRUMFIELD_ASSETS_DIR) / (path + ".svg"));
}

TEST(ArtCatalogueTest, EveryPictureTheGameNamesIsDrawn) {
    for (const auto& path : ArtCatalogue::PicturePaths()) EXPECT_TRUE(PictureExists(path)) << path;
}

TEST(ArtCatalogueTest, EveryPlayerCardIsABattleUnitWithFrames) {
    const std::set<std::string> battle(ArtCatalogue::BattleUnits().begin(), ArtCatalogue::BattleUnits().end());
    UnitSpriteProvider provider(DRUMFIELD_ASSETS_DIR);
    for (const auto& unit : ArtCatalogue::PlayerUnits()) {
        EXPECT_TRUE(battle.count(unit)) << unit;
        EXPECT_TRUE(PictureExists("Avatars/" + unit)) << unit;
    }
    // ASSERT ends the test at the first frame not served, while the EXPECT checks above go on to
    // the next unit.
    for (const auto& unit : ArtCatalogue::BattleUnits())
        for (const auto& frame : UnitSpriteProvider::FrameNames(unit)) ASSERT_TRUE(provider.Serves(frame)) << frame;
}

}  // namespace
}  // namespace drumfield

#pragma once

#include <string>
#include <vector>

namespace drumfield {

// The names of every picture the game asks for, grouped as the screens use
// them. The drawing tools and the gallery walk these lists; the units' frame
// names come from UnitSpriteProvider::FrameNames and the sounds from SoundBank.
struct ArtCatalogue {
    static const std::vector<std::string>& BattleUnits();     // every unit of the battle catalogue
    static const std::vector<std::string>& PlayerUnits();     // the units a player can own, card order
    static const std::vector<std::string>& Spells();          // every spell id
    static const std::vector<std::string>& Chests();
    static const std::vector<std::string>& Resources();       // currencies and counters a reward can hold
    static const std::vector<std::string>& Rarities();
    static const std::vector<std::string>& Decorations();
    static const std::vector<std::string>& ShopEntries();
    static const std::vector<std::string>& Worlds();
    static const std::vector<std::string>& Stats();
    static const std::vector<std::string>& Languages();
    static const std::vector<std::string>& CutsceneSlides();

    // "Avatars/..." of every unit, spell, chest, resource, shop entry, rarity and decoration.
    static std::vector<std::string> AvatarPaths();
    // Every still picture path (avatars, icons, stats, chapters, slides, flags,
    // field, decor, map, effects, projectiles, buffs, interface).
    static std::vector<std::string> PicturePaths();
};

}  // namespace drumfield

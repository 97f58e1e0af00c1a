/*
 * Holds the names of the game's pictures by group and turns them into asset paths. Each name list
 * is a static built on its first call and returned by reference, so callers may keep the reference
 * but can't change the list. AvatarPaths puts one prefix before seven of the lists; PicturePaths
 * starts from that result and adds the other folders, partly from the same lists and partly from
 * names written out in place. A name added to a shared list thus appears in each folder that uses
 * the list.
 */
#include "src/art/art_catalogue.h"

namespace drumfield {
namespace {

// Joins the strings as they are, adding no slash, so the prefix must bring its own. That also
// allows a prefix ending inside a file name: "World/hex_" and "oasis" give "World/hex_oasis".
std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const auto& name : names) out.push_back(prefix + name);
    return out;
}

// Keeps order and duplicates. The two vectors must be different objects, since inserting a
// vector's own range into itself is undefined.
void Append(std::vector<std::string>& out, const std::vector<std::string>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

const std::vector<std::string>& ArtCatalogue::BattleUnits() {
    static const std::vector<std::string> names = {
        "OrcRider", "Goblin", "Troll", "Peasant", "Paladin", "HumanLeader", "Mage", "Archer", "Bear", "Dragon",
        "Dwarf", "ElfArcher", "ElfLeader", "ElfPrincess", "Ent", "Fairy", "Ghost", "Golem", "Griffin", "Horror",
        "Orc", "OrcBard", "RiderZombie", "Skeleton", "Unicorn", "Zombie", "Aazang", "Wacool", "Basilisk", "Spider"};
    return names;
}

// A subset of BattleUnits: 23 of its 30 names, without ElfPrincess, Ghost, Horror, Aazang, Wacool,
// Basilisk and Spider. The path builders read only BattleUnits, so a unit added here alone would
// get no avatar path.
const std::vector<std::string>& ArtCatalogue::PlayerUnits() {
    static const std::vector<std::string> names = {
        "HumanLeader", "Peasant", "Archer", "Paladin", "Mage", "Bear", "Fairy", "Ent", "Griffin", "ElfLeader",
        "ElfArcher", "Dwarf", "Unicorn", "Dragon", "Orc", "OrcBard", "OrcRider", "Goblin", "Troll", "Golem",
        "RiderZombie", "Skeleton", "Zombie"};
    return names;
}

const std::vector<std::string>& ArtCatalogue::Spells() {
    static const std::vector<std::string> names = {"IcePeaks", "MeteorFall", "LionShield", "Heal",    "Rage",
                                                   "BreakWeapons", "Bolt",   "Control",    "Stun", "TakeSouls"};
    return names;
}

// Each name yields three paths in PicturePaths: an avatar, a closed chest and an open one.
// SmallChest gives "Avatars/SmallChest", "Chests/SmallChest" and "Chests/SmallChest_open".
const std::vector<std::string>& ArtCatalogue::Chests() {
    static const std::vector<std::string> names = {"SmallChest", "MediumChest",    "BigChest",  "RareChest",
                                                   "EpicChest",  "LegendaryChest", "DailyChest"};
    return names;
}

// Used for two folders, "Avatars/" and "Icons/", so a new resource needs a picture in both.
const std::vector<std::string>& ArtCatalogue::Resources() {
    static const std::vector<std::string> names = {"Gold", "Gem",  "Energy",  "Time",         "Glory", "Mana",
                                                   "Scroll", "Part", "Premium", "BattlePoints", "Key"};
    return names;
}

const std::vector<std::string>& ArtCatalogue::Rarities() {
    static const std::vector<std::string> names = {"Common", "Uncommon", "Legendary"};
    return names;
}

// These have an avatar as well as a "Decor/" picture. The further decorations spelled out in
// PicturePaths have only the latter.
const std::vector<std::string>& ArtCatalogue::Decorations() {
    static const std::vector<std::string> names = {"Tree", "Wagon", "OrcHouse", "Tree2", "Rock1", "Rock2", "Rock3"};
    return names;
}

// Spelling and case go into the path unchanged, so "dailychest" here and "DailyChest" in Chests
// name two different avatars.
const std::vector<std::string>& ArtCatalogue::ShopEntries() {
    static const std::vector<std::string> names = {"dailychest", "bigchest", "RareChest", "epicchest",
                                                   "legendarychest", "gold1", "gold2", "gold3", "gold4", "gold5",
                                                   "gold6"};
    return names;
}

// These names become paths under "chapters/", not under "World/", whose map cells are listed by
// hand in PicturePaths.
const std::vector<std::string>& ArtCatalogue::Worlds() {
    static const std::vector<std::string> names = {"Grimwald", "IceWorld", "Deserts", "HellWorld", "Den",
                                                   "Bastion",  "Tower",    "Grave",   "Shell"};
    return names;
}

const std::vector<std::string>& ArtCatalogue::Stats() {
    static const std::vector<std::string> names = {"Health",   "Attack",   "Defense",  "Damage",
                                                   "CritChance", "CritValue", "Range", "Speed",
                                                   "Healing",  "Cooldown", "Duration", "Reflection"};
    return names;
}

const std::vector<std::string>& ArtCatalogue::Languages() {
    static const std::vector<std::string> names = {"en-US", "ru-RU"};
    return names;
}

const std::vector<std::string>& ArtCatalogue::CutsceneSlides() {
    static const std::vector<std::string> names = {"intro1",     "intro2",       "intro3",       "intro4",
                                                   "intro5",     "intro6",       "foresters1",   "afterbattle1",
                                                   "afterbattle2", "afterbattle3", "deserts1",     "deserts2",
                                                   "deserts3",   "hellworld1",   "hellworld2",   "hellworld3"};
    return names;
}

std::vector<std::string> ArtCatalogue::AvatarPaths() {
    std::vector<std::string> out;
    // Taking addresses is sound because the lists are statics that outlive the loop. The result
    // has 79 paths in the order of these lists. RareChest stands in both Chests and ShopEntries,
    // so its path comes out twice.
    for (const auto* list : {&BattleUnits(), &Spells(), &Chests(), &Resources(), &ShopEntries(), &Rarities(),
                             &Decorations()})
        Append(out, Prefixed("Avatars/", *list));
    return out;
}

// The avatars come first, then the other folders in the order below. The result is built anew on
// each call, so a caller that needs it often should keep its copy.
std::vector<std::string> ArtCatalogue::PicturePaths() {
    std::vector<std::string> out = AvatarPaths();
    Append(out, Prefixed("Icons/", Resources()));
    Append(out, Prefixed("Icons/", Rarities()));
    Append(out, Prefixed("Stats/", Stats()));
    Append(out, Prefixed("chapters/", Worlds()));
    Append(out, Prefixed("cutscenes/", CutsceneSlides()));
    Append(out, Prefixed("Localization/Icons/", Languages()));
    Append(out, Prefixed("Chests/", Chests()));
    // The open pictures follow after all the closed ones, not in pairs.
    for (const auto& chest : Chests()) out.push_back("Chests/" + chest + "_open");
    Append(out, Prefixed("Decor/", Decorations()));
    Append(out, Prefixed("Decor/", {"Pine", "Pine2", "IceRock", "SnowRock", "Igloo"}));
    Append(out, Prefixed("Decor/", {"Cactus", "Cactus2", "Palm", "Palm2", "Sandstone", "Pond", "Caravan", "WarTent",
                                    "Totem"}));
    Append(out, Prefixed("Decor/", {"DeadTree", "Obsidian", "LavaPool", "Tombstone", "Bones", "Brazier", "Spire",
                                    "Barricade"}));
    Append(out, Prefixed("Field/", {"grass", "grass2", "meadow", "path", "snow", "sand", "ash", "stone", "swamp",
                                    "ice", "frost", "canyon", "dirt", "basalt", "cinder",
                                    "team1marker", "team0marker", "shadow", "cell_ok", "cell_bad", "border"}));
    Append(out, Prefixed("World/", {"hex_grass", "hex_forest", "hex_snow", "hex_sand", "hex_lava", "hex_stone",
                                    "hex_swamp", "hex_grey", "hex_hills", "hex_camp", "hex_ice", "hex_pine",
                                    "hex_icecamp", "hex_frostpeak", "water", "cell_marker"}));
    // The prefix already holds "hex_", so the names here leave it out, unlike in the list before,
    // where water and cell_marker have no such start.
    Append(out, Prefixed("World/hex_", {"oasis", "cactus", "canyon", "ruins", "warcamp", "caravan", "mesa", "pyramid",
                                        "ashland", "obsidian", "boneyard", "spire", "outpost", "volcano",
                                        "chasm"}));
    Append(out, Prefixed("Fx/", {"spawn2", "meteor", "meteorFall", "icepeaks", "rage", "destroy", "hit", "spark", "chest_flash", "chest_rays",
                                 "smoke"}));
    out.push_back("Buffs/shield");
    Append(out, Prefixed("Projectiles/", {"Arrow", "Fireball", "Blueball"}));
    // The three card names repeat the rarities by hand, so a rarity added to Rarities() gets an
    // avatar and an icon path but needs its own card entry here.
    Append(out, Prefixed("UI/", {"panel", "popup", "button_normal", "button_pressed", "button_disabled",
                                 "button_blue", "button_red", "button_yellow", "card_Common", "card_Uncommon",
                                 "card_Legendary", "bar_bg", "bar_fill", "bar_fill_red", "bar_fill_blue",
                                 "bar_fill_yellow", "mana_box_empty", "mana_box_full", "tab_active", "tab_passive",
                                 "menu_shop", "menu_cards", "menu_battle", "menu_spells", "menu_rewards", "badge",
                                 "hand", "focus_hole", "focus_nohole", "shadow", "lock", "plus", "close", "check",
                                 "glow", "cooldown_veil", "settings", "pause", "play", "retreat", "toast", "curtain",
                                 "frame_locked", "frame_unlocked", "frame_taken", "leader_frame", "level_badge"}));
    return out;
}

}  // namespace drumfield

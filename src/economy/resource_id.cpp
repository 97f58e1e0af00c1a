/*
 * Maps resource ids to their saved names and back, and checks numbers read from outside. A single
 * constexpr table, sorted by number, feeds everything: lookups by number search it directly
 * through FindEntry, while lookups by name go through a hash map built from it on first use. The
 * sort order is a precondition of the binary search and is enforced at compile time.
 */
#include "src/economy/resource_id.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace drumfield {

namespace {

// A new id needs its own row here, placed by its number. Without one, ResourceIdName gives only
// digits for it, and neither ParseResourceId nor ResourceIdFromNumber finds it. The markers keep
// their underscored names because those are the saved spellings.
constexpr ResourceIdEntry kEntries[] = {
    {ResourceId::None, "None"},
    {ResourceId::Gold, "Gold"},
    {ResourceId::Gem, "Gem"},
    {ResourceId::Energy, "Energy"},
    {ResourceId::Time, "Time"},
    {ResourceId::Glory, "Glory"},
    {ResourceId::Mana, "Mana"},
    {ResourceId::Scroll, "Scroll"},
    {ResourceId::Part, "Part"},
    {ResourceId::Premium, "Premium"},
    {ResourceId::BattlePoints, "BattlePoints"},
    {ResourceId::Key, "Key"},
    {ResourceId::ChestsMarker, "__CHESTS__"},
    {ResourceId::SmallChest, "SmallChest"},
    {ResourceId::MediumChest, "MediumChest"},
    {ResourceId::BigChest, "BigChest"},
    {ResourceId::RareChest, "RareChest"},
    {ResourceId::EpicChest, "EpicChest"},
    {ResourceId::LegendaryChest, "LegendaryChest"},
    {ResourceId::DailyChest, "DailyChest"},
    {ResourceId::UnitsMarker, "__UNITS__"},
    {ResourceId::OrcPeon, "OrcPeon"},
    {ResourceId::OrcRider, "OrcRider"},
    {ResourceId::Goblin, "Goblin"},
    {ResourceId::Troll, "Troll"},
    {ResourceId::Peasant, "Peasant"},
    {ResourceId::Paladin, "Paladin"},
    {ResourceId::Mage, "Mage"},
    {ResourceId::Archer, "Archer"},
    {ResourceId::Bear, "Bear"},
    {ResourceId::Fairy, "Fairy"},
    {ResourceId::Ent, "Ent"},
    {ResourceId::Griffin, "Griffin"},
    {ResourceId::ElfLeader, "ElfLeader"},
    {ResourceId::ElfArcher, "ElfArcher"},
    {ResourceId::Dwarf, "Dwarf"},
    {ResourceId::Unicorn, "Unicorn"},
    {ResourceId::HumanLeader, "HumanLeader"},
    {ResourceId::Dragon, "Dragon"},
    {ResourceId::ElfPrincess, "ElfPrincess"},
    {ResourceId::Golem, "Golem"},
    {ResourceId::Horror, "Horror"},
    {ResourceId::Skeleton, "Skeleton"},
    {ResourceId::Zombie, "Zombie"},
    {ResourceId::RiderZombie, "RiderZombie"},
    {ResourceId::OrcBard, "OrcBard"},
    {ResourceId::Orc, "Orc"},
    {ResourceId::Ghost, "Ghost"},
    {ResourceId::Spider, "Spider"},
    {ResourceId::Bellial, "Bellial"},
    {ResourceId::Kallito, "Kallito"},
    {ResourceId::Latina, "Latina"},
    {ResourceId::Magemon, "Magemon"},
    {ResourceId::Aazang, "Aazang"},
    {ResourceId::Basilisk, "Basilisk"},
    {ResourceId::Cablo, "Cablo"},
    {ResourceId::Cawin, "Cawin"},
    {ResourceId::Keurot, "Keurot"},
    {ResourceId::Maist, "Maist"},
    {ResourceId::Mocomoco, "Mocomoco"},
    {ResourceId::Montechruz, "Montechruz"},
    {ResourceId::Okin, "Okin"},
    {ResourceId::Peuliamon, "Peuliamon"},
    {ResourceId::Peurika, "Peurika"},
    {ResourceId::Predictor, "Predictor"},
    {ResourceId::Preeka, "Preeka"},
    {ResourceId::Radius, "Radius"},
    {ResourceId::Raino, "Raino"},
    {ResourceId::Scollwarrior, "Scollwarrior"},
    {ResourceId::Soskereu, "Soskereu"},
    {ResourceId::Spidergon, "Spidergon"},
    {ResourceId::Tetitone, "Tetitone"},
    {ResourceId::Valrak, "Valrak"},
    {ResourceId::Wacool, "Wacool"},
    {ResourceId::Baykey, "Baykey"},
    {ResourceId::DecorsMarker, "__DECORS__"},
    {ResourceId::Tree, "Tree"},
    {ResourceId::Wagon, "Wagon"},
    {ResourceId::OrcHouse, "OrcHouse"},
    {ResourceId::Tree2, "Tree2"},
    {ResourceId::Rock1, "Rock1"},
    {ResourceId::Rock2, "Rock2"},
    {ResourceId::Rock3, "Rock3"},
    {ResourceId::SpellsMarker, "__SPELLS__"},
    {ResourceId::IcePeaks, "IcePeaks"},
    {ResourceId::MeteorFall, "MeteorFall"},
    {ResourceId::LionShield, "LionShield"},
    {ResourceId::Heal, "Heal"},
    {ResourceId::Rage, "Rage"},
    {ResourceId::BreakWeapons, "BreakWeapons"},
    {ResourceId::Bolt, "Bolt"},
    {ResourceId::Control, "Control"},
    {ResourceId::Stun, "Stun"},
    {ResourceId::TakeSouls, "TakeSouls"},
    {ResourceId::RarityMarker, "__RARITY__"},
    {ResourceId::Common, "Common"},
    {ResourceId::Uncommon, "Uncommon"},
    {ResourceId::Legendary, "Legendary"},
};

// Compares each row with the one before it, hence the start at 1. Using `>=` rejects equal
// neighbours too, so passing means strictly rising numbers and therefore no number listed twice.
constexpr bool IsSortedByNumber() {
  for (size_t i = 1; i < std::size(kEntries); ++i) {
    if (ResourceIdNumber(kEntries[i - 1].value) >= ResourceIdNumber(kEntries[i].value)) return false;
  }
  return true;
}
// FindEntry relies on this order: in an unsorted table its binary search could miss rows that
// exist. A row put in the wrong place stops the build instead.
static_assert(IsSortedByNumber(), "the name table must list every id once, in numeric order");

// The map is filled once, on the first call, and shared afterwards. Its keys are views of the
// literals in kEntries, which live as long as the program, so no name is copied and no key can
// dangle.
const std::unordered_map<std::string_view, ResourceId>& IdsByName() {
  static const std::unordered_map<std::string_view, ResourceId> byName = [] {
    std::unordered_map<std::string_view, ResourceId> map;
    for (const auto& entry : kEntries) map.emplace(entry.name, entry.value);
    return map;
  }();
  return byName;
}

// Takes 64 bits so that a stored number too large for the enumeration is compared as it is.
// Narrowed to 32 bits first, 4294967297 would wrap to 1 and pass for Gold.
const ResourceIdEntry* FindEntry(int64_t number) {
  auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), number,
                             [](const ResourceIdEntry& e, int64_t n) { return ResourceIdNumber(e.value) < n; });
  // lower_bound stops at the first row not below the number, which need not be a match: 12 falls
  // in the gap after Key and lands on ChestsMarker (5000), so the equality test turns it down. A
  // number above Legendary (30003) reaches the end, which must be tested before `it` is read.
  if (it == std::end(kEntries) || ResourceIdNumber(it->value) != number) return nullptr;
  return &*it;
}

}  // namespace

// A view of the static table, not a copy; it stays valid for the whole run.
std::span<const ResourceIdEntry> AllResourceIdEntries() { return kEntries; }

std::string ResourceIdName(ResourceId id) {
  if (const auto* entry = FindEntry(ResourceIdNumber(id))) return std::string(entry->name);
  // For example 5008, one past DailyChest, gives "5008". ParseResourceId does not accept such
  // text, so this form cannot be read back as an id.
  return std::to_string(ResourceIdNumber(id));
}

std::optional<ResourceId> ParseResourceId(std::string_view name) {
  const auto& byName = IdsByName();
  auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

// Being within the overall range is not enough, as the categories leave gaps: 5007 gives
// DailyChest, 5008 gives nothing.
std::optional<ResourceId> ResourceIdFromNumber(int64_t number) {
  if (const auto* entry = FindEntry(number)) return entry->value;
  return std::nullopt;
}

}  // namespace drumfield

#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Every countable thing in the game: currencies, chests, units, decorations,
// spells and rarities share this one key space. The numbers are written into
// config.json and profile.json, so no value may ever change.
//
// The category markers are saved as "__CHESTS__", "__UNITS__" and so on; in
// code they are spelled `...Marker` because identifiers with a double
// underscore are reserved for the compiler. Nothing compares ids with them:
// what is a chest, a unit or a spell is decided by the configuration.
enum class ResourceId : int32_t {
  None = 0,
  Gold = 1,
  Gem = 2,
  Energy = 3,
  Time = 4,
  Glory = 5,
  Mana = 6,
  Scroll = 7,
  Part = 8,
  Premium = 9,
  BattlePoints = 10,
  Key = 11,

  ChestsMarker = 5000,
  SmallChest,
  MediumChest,
  BigChest,
  RareChest,
  EpicChest,
  LegendaryChest,
  DailyChest,

  UnitsMarker = 10000,
  OrcPeon,
  OrcRider,
  Goblin,
  Troll,
  Peasant,
  Paladin,
  Mage,
  Archer,
  Bear,
  Fairy,
  Ent,
  Griffin,
  ElfLeader,
  ElfArcher,
  Dwarf,
  Unicorn,
  HumanLeader,
  Dragon,
  ElfPrincess,
  Golem,
  Horror,
  Skeleton,
  Zombie,
  RiderZombie,
  OrcBard,
  Orc,
  Ghost,
  Spider,
  Bellial,
  Kallito,
  Latina,
  Magemon,
  Aazang,
  Basilisk,
  Cablo,
  Cawin,
  Keurot,
  Maist,
  Mocomoco,
  Montechruz,
  Okin,
  Peuliamon,
  Peurika,
  Predictor,
  Preeka,
  Radius,
  Raino,
  Scollwarrior,
  Soskereu,
  Spidergon,
  Tetitone,
  Valrak,
  Wacool,
  Baykey,

  DecorsMarker = 12000,
  Tree,
  Wagon,
  OrcHouse,
  Tree2,
  Rock1,
  Rock2,
  Rock3,

  SpellsMarker = 20000,
  IcePeaks,
  MeteorFall,
  LionShield,
  Heal,
  Rage,
  BreakWeapons,
  Bolt,
  Control,
  Stun,
  TakeSouls,

  RarityMarker = 30000,
  Common,
  Uncommon,
  Legendary,
};

using ResourceIdEntry = EnumEntry<ResourceId>;

// Every value with its saved name, in numeric order. Also the names that
// EnumName, EnumFromName and the JSON keys of tables use.
std::span<const ResourceIdEntry> AllResourceIdEntries();
inline std::span<const EnumEntry<ResourceId>> DrumfieldEnumEntries(ResourceId) { return AllResourceIdEntries(); }

// The saved name ("Gold", "__UNITS__"); a value outside the enumeration
// gives its number as text, so logs of a bad file still say something.
std::string ResourceIdName(ResourceId id);

// Exact, case-sensitive match of a saved name; nothing for anything else.
std::optional<ResourceId> ParseResourceId(std::string_view name);

// Whether a stored number is one of the enumeration's values.
std::optional<ResourceId> ResourceIdFromNumber(int64_t number);

constexpr int32_t ResourceIdNumber(ResourceId id) { return static_cast<int32_t>(id); }

// The last value of each category pins the numbering down.
static_assert(ResourceIdNumber(ResourceId::DailyChest) == 5007);
static_assert(ResourceIdNumber(ResourceId::Baykey) == 10054);
static_assert(ResourceIdNumber(ResourceId::Rock3) == 12007);
static_assert(ResourceIdNumber(ResourceId::TakeSouls) == 20010);
static_assert(ResourceIdNumber(ResourceId::Legendary) == 30003);

}  // namespace drumfield

/*
 * Builds the configuration of the card collection from the built-in libraries and restores its
 * code after a document has been read. The constructor fills the tables with copies of the
 * built-in units and buffs. Reading then writes into the same members, and JsonFields ends by
 * calling ReattachBehaviours, because functions are not stored in documents. BuiltInUnitsConfig
 * takes its instance from the current game context.
 */
#include "src/battle/units_config.h"

#include <memory>
#include <string>
#include <type_traits>

#include "src/framework/modules/log.h"
#include "src/battle/objects_config_library.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {
namespace {

// Definitions of a document's own: a game that changes one never changes the
// built-in catalogue, which every game of the process starts from.
template <class Table>
Table OwnCopies(const Table& shared) {
  Table own;
  for (const auto& [id, definition] : shared) {
    using Definition = typename std::decay_t<decltype(definition)>::element_type;
    // The element type is taken from the table's own pointer, so one template serves both units
    // and buffs. A null entry stays null instead of being dereferenced.
    own.Set(id, definition ? std::make_shared<Definition>(*definition) : nullptr);
  }
  return own;
}

}  // namespace

UnitsConfig::UnitsConfig()
    : units(OwnCopies(ObjectsConfigLibrary::configs())),
      rarities{ResourceId::Common, ResourceId::Uncommon, ResourceId::Legendary},
      unitStats{StatId::Attack, StatId::Defense,    StatId::Speed, StatId::Range,
                StatId::CritChance, StatId::Health, StatId::Damage},
      spellStats{StatId::Damage,   StatId::Healing,  StatId::CritChance,
                 StatId::Cooldown, StatId::Duration, StatId::Reflection},
      buffs(OwnCopies(BuffsLibrary::Buffs())),
      playerUnits{ResourceId::HumanLeader, ResourceId::Peasant,  ResourceId::Archer,      ResourceId::Paladin,
                  ResourceId::Mage,        ResourceId::Bear,     ResourceId::Fairy,       ResourceId::Ent,
                  ResourceId::Griffin,     ResourceId::ElfLeader, ResourceId::ElfArcher,  ResourceId::Dwarf,
                  ResourceId::Unicorn,     ResourceId::Dragon,   ResourceId::Orc,         ResourceId::OrcBard,
                  ResourceId::OrcRider,    ResourceId::Goblin,   ResourceId::Troll,       ResourceId::Golem,
                  ResourceId::RiderZombie, ResourceId::Skeleton, ResourceId::Zombie},
      playerSpells{ResourceId::MeteorFall, ResourceId::LionShield, ResourceId::IcePeaks, ResourceId::Rage} {
  rarityColor.Set(ResourceId::Common, engine::Rgba{0.7f, 0.7f, 1, 1});
  rarityColor.Set(ResourceId::Uncommon, engine::Rgba{1, 0.8f, 0.2f, 1});
  rarityColor.Set(ResourceId::Legendary, engine::Rgba{1, 0.7f, 0.7f, 1});

  StatConfig boxes;
  StatConfig number;
  number.boxed = false;
  // Copied from number after its boxes are turned off, so a percentage is also shown as a number.
  // The order of these lines matters.
  StatConfig percentage = number;
  percentage.percents = true;
  stats.Set(StatId::Attack, boxes);
  stats.Set(StatId::Defense, boxes);
  stats.Set(StatId::Speed, boxes);
  stats.Set(StatId::Health, number);
  stats.Set(StatId::Damage, number);
  stats.Set(StatId::CritChance, percentage);
  stats.Set(StatId::Reflection, percentage);
  stats.Set(StatId::Duration, number);
  stats.Set(StatId::Cooldown, number);
}

void UnitsConfig::ReattachBehaviours() {
  // The library repairs the unit table in place and returns the ids it dropped, which are only
  // logged here.
  for (ResourceId dropped : ObjectsConfigLibrary::ReattachBehaviours(units)) {
    Log::Error("UnitsConfig: no built-in definition for " + ResourceIdName(dropped) +
                               ", entry dropped");
  }
  for (BuffId id : buffs.Keys()) {
    auto builtIn = BuffsLibrary::Find(id);
    std::shared_ptr<BuffConfig>& buff = buffs[id];
    // An entry is dropped when the library does not know its id or when the document left it null;
    // either would leave nothing to join.
    if (!builtIn || !buff) {
      Log::Error("UnitsConfig: no built-in buff " + EnumName(id) + ", entry dropped");
      buffs.Remove(id);
      // The reference buff is no longer valid after the removal, so the loop must move on here.
      continue;
    }
    // Only the two functions are replaced; the values read from the document stay as they are.
    buff->sender = builtIn->sender;
    buff->receiver = builtIn->receiver;
  }
}

// Asking for an unknown id changes the table: the default definition is stored, and later calls
// return that same object. The caller shares it with the table, so an edit shows up for every
// reader of this configuration.
std::shared_ptr<UnitConfig> UnitsConfig::Get(ResourceId id) {
  std::shared_ptr<UnitConfig>& definition = units[id];
  if (!definition) definition = std::make_shared<UnitConfig>();
  return definition;
}

DRUMFIELD_RECORD_DEFINE(UnitsConfig)

UnitsConfig& BuiltInUnitsConfig() { return GameContext::Current().Get<UnitsConfig>(); }

}  // namespace drumfield

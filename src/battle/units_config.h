#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/buffs_library.h"
#include "src/battle/unit_config.h"
#include "src/battle/unit_enums.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// The configuration of the card collection: the whole catalogue, rarities,
// stat display, deck limit, stat sheets, buffs and the cards a player can own.
struct UnitsConfig : ModuleConfig {
  // The catalogue's definitions (the very objects the battle reads).
  UnitConfigTable units;
  std::vector<ResourceId> rarities;
  HashTable<ResourceId, engine::Rgba> rarityColor;
  HashTable<StatId, StatConfig> stats;
  int maxDeckSize = kDefaultMaxDeckSize;
  // The order of the unit and spell stat sheets.
  std::vector<StatId> unitStats;
  std::vector<StatId> spellStats;
  // The buff library's configurations.
  BuffTable buffs;
  // Which ids count as cards, in the order the card screens list them.
  std::vector<ResourceId> playerUnits;
  std::vector<ResourceId> playerSpells;

  static constexpr int kDefaultMaxDeckSize = 5;

  UnitsConfig();

  // Definitions and buffs read from a document get their code back from
  // the built-in libraries; entries those do not know are dropped (and logged).
  void ReattachBehaviours();

  // The definition of an id; a missing one is added as a default definition.
  std::shared_ptr<UnitConfig> Get(ResourceId id);

  DRUMFIELD_RECORD_BY_HAND(UnitsConfig, ModuleConfig)
  template <class Self, class V>
  static void JsonFields(Self& self, V& visit) {
    visit("units", self.units);
    visit("rarities", self.rarities);
    visit("rarityColor", self.rarityColor);
    visit("stats", self.stats);
    visit("maxDeckSize", self.maxDeckSize);
    visit("unitStats", self.unitStats);
    visit("spellStats", self.spellStats);
    visit("buffs", self.buffs);
    visit("playerUnits", self.playerUnits);
    visit("playerSpells", self.playerSpells);
    // Reading fills the members in place; the behaviour references go back
    // on right after.
    if constexpr (!std::is_const_v<Self>) self.ReattachBehaviours();
  }
};

// The definitions the battle and the card screens share: the Units module's
// configuration once the configuration document is loaded, the built-in
// one before.
UnitsConfig& UnitsConfigInUse();
// The built-in tables as the current game has them: its own copy of the
// catalogue, whatever a configuration document says (a card's price comes
// from here).
UnitsConfig& BuiltInUnitsConfig();

}  // namespace drumfield

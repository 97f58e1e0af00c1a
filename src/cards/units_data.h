#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "src/battle/unit_config.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// The player's card collection in the profile: levels (0 or absent: not
// owned) and the two battle decks; position 0 of `deck` is the leader.
struct UnitsData : ModuleData {
  HashTable<ResourceId, int> levels;
  std::vector<ResourceId> deck;
  std::vector<ResourceId> spellDeck;
  // Kept with the profile; nothing uses it yet.
  std::vector<ResourceId> drop;

  // The collection of a new profile.
  UnitsData();
  // Levels below 0 or past InputLimits::kMaxUnitLevel are dropped as the
  // profile is read, so an upgrade can never overflow one. The decks are
  // repaired after that, against the levels that are left: a card whose
  // level went leaves the deck at once, so the saved deck reads back the same.
  void JsonCheckLimits(JsonReader& reader);

  static constexpr double kMaxMana = 30;

  int GetLevel(ResourceId unit);
  bool IsUnlocked(ResourceId res);
  // Collectable from chests: cards held, owned, or its world unlocked.
  bool IsAvailable(ResourceId res);
  // A card a player can come to own: available now, or found in the chests
  // of a world that has a map to play. Cards only enemies field are neither.
  bool CanBeFound(ResourceId res);
  bool IsSpell(ResourceId unit);
  bool IsLeader(ResourceId unit);
  // One upgrade step paid from the balances; false (nothing changes) when
  // they do not cover the price or the card is at InputLimits::kMaxUnitLevel.
  bool UpgradeUnit(ResourceId model);
  // The card's stat lines at its level, with the gain of the next level.
  std::vector<StatData> GetStats(ResourceId unit);
  // Owned units in card order, then owned spells.
  std::vector<ResourceId> GetUnlockedUnitsAndSpells();
  double MaxMana() const { return kMaxMana; }

  // A deck read from a profile is outside input: the leader goes back to
  // position 0, ids that are not owned cards are dropped and the decks are
  // cut to the size limit. Returns what was changed, empty when nothing was.
  std::string RepairDecks();

  DRUMFIELD_RECORD_BY_HAND(UnitsData, ModuleData)
  template <class Self, class V>
  static void JsonFields(Self& self, V& visit) {
    visit("levels", self.levels);
    visit("deck", self.deck);
    visit("spellDeck", self.spellDeck);
    visit("drop", self.drop);
  }

 private:
  void RepairAfterRead();
};

}  // namespace drumfield

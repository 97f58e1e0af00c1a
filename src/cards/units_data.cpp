/*
 * Holds the card levels and the two decks, and answers questions about them with the help of the
 * units config, the player's resources and the world map. Level 0 stands for a card that is not
 * owned. The decks are meant to list owned cards once each, with a leader first in `deck`. When a
 * profile is read, JsonCheckLimits drops levels out of range and then has RepairDecks restore
 * those deck rules. UpgradeUnit is the paid way up, one level per call.
 */
#include "src/cards/units_data.h"

#include <algorithm>

#include "src/battle/units_config.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/core/containers.h"

namespace drumfield {

namespace {

std::string IdList(const std::vector<ResourceId>& ids) {
  std::string text;
  for (ResourceId id : ids) text += (text.empty() ? "" : ", ") + ResourceIdName(id);
  return text;
}

}  // namespace

UnitsData::UnitsData()
    : deck{ResourceId::HumanLeader, ResourceId::Peasant, ResourceId::Archer},
      spellDeck{ResourceId::MeteorFall, ResourceId::LionShield} {
  // Each card of the starting decks needs a level here, or RepairDecks would drop it as not owned.
  for (ResourceId id : {ResourceId::HumanLeader, ResourceId::Peasant, ResourceId::Archer, ResourceId::MeteorFall,
                        ResourceId::LionShield}) {
    levels.Set(id, 1);
  }
}

int UnitsData::GetLevel(ResourceId unit) { return levels[unit]; }

bool UnitsData::IsUnlocked(ResourceId res) { return GetLevel(res) > 0; }

// Any one of three things is enough: some amount of the card among the player's resources,
// ownership, or its unlock world being open.
bool UnitsData::IsAvailable(ResourceId res) {
  if (PlayerResources::Data()[res] > 0) return true;
  if (IsUnlocked(res)) return true;
  return WorldMap::IsWorldUnlocked(UnitsConfigInUse().Get(res)->unlockWorld);
}

bool UnitsData::CanBeFound(ResourceId res) {
  return IsAvailable(res) || WorldMap::HasMap(UnitsConfigInUse().Get(res)->unlockWorld);
}

// Goes by the card's tag, while Units::IsSpell looks in the config's list of player spells.
bool UnitsData::IsSpell(ResourceId unit) { return UnitsConfigInUse().Get(unit)->HasTag(UnitTag::Spell); }

bool UnitsData::IsLeader(ResourceId unit) { return UnitsConfigInUse().Get(unit)->HasTag(UnitTag::Leader); }

void UnitsData::JsonCheckLimits(JsonReader& reader) {
  // Collected first, so the table is not changed while it is being walked. A bad level is removed,
  // not clamped, so the card then counts as not owned, and that is why the deck repair comes
  // after.
  std::vector<ResourceId> outside;
  for (const auto& [id, level] : levels) {
    if (level < 0 || level > InputLimits::kMaxUnitLevel) outside.push_back(id);
  }
  for (ResourceId id : outside) {
    reader.Warn("levels." + ResourceIdName(id) + ": level " + std::to_string(levels[id]) + " ignored");
    levels.Remove(id);
  }
  RepairAfterRead();
}

bool UnitsData::UpgradeUnit(ResourceId model) {
  // A level past the limit would be dropped when the profile is next read.
  if (GetLevel(model) >= InputLimits::kMaxUnitLevel) return false;
  // The price is worked out from the old level, so it has to be taken before the increment.
  const HashTable<ResourceId, double> price = Units::GetUpgradePrice(model, GetLevel(model));
  if (!PlayerResources::IsEnough(price)) return false;
  levels[model] += 1;
  PlayerResources::SpendResources(price);
  return true;
}

std::vector<StatData> UnitsData::GetStats(ResourceId unit) {
  const int level = GetLevel(unit);
  auto definition = UnitsConfigInUse().Get(unit);
  const HashTable<StatId, double> now = definition->stats.Calculate(level);
  const HashTable<StatId, double> next = definition->stats.Calculate(level + 1);
  auto read = [](const HashTable<StatId, double>& table, StatId stat) {
    const double* value = table.Find(stat);
    return value ? *value : 0.0;
  };
  const UnitsConfig& config = UnitsConfigInUse();
  std::vector<StatData> lines;
  for (StatId stat : IsSpell(unit) ? config.spellStats : config.unitStats) {
    const double current = read(now, stat);
    const double following = read(next, stat);
    // A stat stays if either level has it: 0 now and 5 next gives a line with value 0 and gain 5,
    // while 20 and then 24 gives 20 and 4.
    if (current == 0 && following == 0) continue;
    lines.push_back(StatData{stat, current, following - current});
  }
  return lines;
}

std::vector<ResourceId> UnitsData::GetUnlockedUnitsAndSpells() {
  const UnitsConfig& config = UnitsConfigInUse();
  std::vector<ResourceId> owned;
  for (ResourceId id : config.playerUnits)
    if (IsUnlocked(id)) owned.push_back(id);
  for (ResourceId id : config.playerSpells)
    if (IsUnlocked(id)) owned.push_back(id);
  return owned;
}

std::string UnitsData::RepairDecks() {
  const UnitsConfig& config = UnitsConfigInUse();
  // At least 1, so the cut at the end cannot remove the leader.
  const size_t limit = static_cast<size_t>(std::max(1, config.maxDeckSize));
  std::vector<std::string> changes;

  // Keeps each owned card of the list once, in order.
  auto clean = [&](std::vector<ResourceId>& list, const std::vector<ResourceId>& cards, const char* what) {
    std::vector<ResourceId> kept;
    std::vector<ResourceId> dropped;
    for (ResourceId id : list) {
      const auto* level = levels.Find(id);
      const bool owned = level && *level > 0;
      if (Contains(cards, id) && owned && !Contains(kept, id)) {
        kept.push_back(id);
      } else {
        dropped.push_back(id);
      }
    }
    if (!dropped.empty()) changes.push_back(std::string("dropped from ") + what + ": " + IdList(dropped));
    list = std::move(kept);
  };
  clean(deck, config.playerUnits, "deck");
  clean(spellDeck, config.playerSpells, "spell deck");

  auto isLeader = [&](ResourceId id) {
    const auto* definition = config.units.Find(id);
    return definition && *definition && (*definition)->HasTag(UnitTag::Leader);
  };
  // The leader is looked for in the deck first, then among the owned player units in config order;
  // failing both, HumanLeader is granted at level 1 or more.
  if (deck.empty() || !isLeader(deck.front())) {
    ResourceId leader = ResourceId::None;
    for (ResourceId id : deck) {
      if (isLeader(id)) {
        leader = id;
        break;
      }
    }
    if (leader == ResourceId::None) {
      for (ResourceId id : config.playerUnits) {
        const auto* level = levels.Find(id);
        if (level && *level > 0 && isLeader(id)) {
          leader = id;
          break;
        }
      }
    }
    if (leader == ResourceId::None) {
      // Every battle needs a leader; the starting one is always there to take.
      leader = ResourceId::HumanLeader;
      int& level = levels[leader];
      level = std::max(1, level);
    }
    // Erasing before the insert moves a leader already in the deck instead of doubling it:
    // Peasant, HumanLeader, Archer becomes HumanLeader, Peasant, Archer.
    std::erase(deck, leader);
    deck.insert(deck.begin(), leader);
    changes.push_back("leader " + ResourceIdName(leader) + " put first");
  }

  auto cut = [&](std::vector<ResourceId>& list, const char* what) {
    if (list.size() <= limit) return;
    std::vector<ResourceId> dropped(list.begin() + static_cast<std::ptrdiff_t>(limit), list.end());
    list.resize(limit);
    changes.push_back(std::string("cut from ") + what + ": " + IdList(dropped));
  };
  // The cut comes last, because putting in a leader can make a full deck one too long: with a
  // limit of 3, a leader before A B C pushes C out.
  cut(deck, "deck");
  cut(spellDeck, "spell deck");

  std::string report;
  for (const std::string& change : changes) report += (report.empty() ? "" : "; ") + change;
  return report;
}

void UnitsData::RepairAfterRead() {
  // An empty report means RepairDecks found nothing to change.
  const std::string repaired = RepairDecks();
  if (!repaired.empty()) Log::Problem("UnitsData: repaired the decks of the profile: " + repaired);
}

DRUMFIELD_RECORD_DEFINE(UnitsData)

}  // namespace drumfield

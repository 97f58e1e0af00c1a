#include "src/simulation/campaign_path.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>

#include "engine/core/file_io.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/units_config.h"
#include "src/campaign/level_map_data.h"
#include "src/cards/units.h"
#include "src/cards/units_data.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/profile_data.h"

namespace drumfield {

using engine::Int2;

namespace {

struct GridLess {
  bool operator()(Int2 a, Int2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

SimulatedDeck DeckOf(UnitsData& cards) {
  SimulatedDeck deck;
  deck.units = cards.deck;
  deck.spells = cards.spellDeck;
  for (const auto& [id, level] : cards.levels) deck.levels.Set(id, level);
  return deck;
}

// How much a unit card adds to a fight for its mana at its level: its health
// times its damage per blow, per mana point; mana is what runs out first.
double CardStrength(ResourceId unit, int level) {
  auto definition = ObjectsConfigLibrary::Definition(unit);
  if (!definition) return 0;
  const auto stats = definition->stats.CalculateRound(level);
  const double* health = stats.Find(StatId::Health);
  const double* damage = stats.Find(StatId::Damage);
  const double mana = std::max(1.0, definition->manaPrice);
  return (health ? *health : 0) * (damage ? *damage : 0) / mana;
}

bool IsLeaderCard(ResourceId id) {
  auto definition = ObjectsConfigLibrary::Definition(id);
  return definition && definition->HasTag(UnitTag::Leader);
}

}  // namespace

CampaignPath::CampaignPath(const WorldData& world) {
  std::map<Int2, size_t, GridLess> indexOf;
  std::vector<const WorldCellData*> cells;
  for (const WorldCellData& cell : world.cells) {
    if (cell.isDecor || indexOf.contains(cell.GridPosition())) continue;
    indexOf[cell.GridPosition()] = cells.size();
    cells.push_back(&cell);
  }
  std::vector<int> distance(cells.size(), -1);
  std::vector<int> parent(cells.size(), -1);
  std::deque<size_t> queue;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->alwaysOpened) {
      distance[i] = 0;
      queue.push_back(i);
    }
  }
  while (!queue.empty()) {
    const size_t at = queue.front();
    queue.pop_front();
    for (Int2 dir : LevelMapData::dirs) {
      auto next = indexOf.find(cells[at]->GridPosition() + dir);
      if (next == indexOf.end() || distance[next->second] >= 0) continue;
      distance[next->second] = distance[at] + 1;
      parent[next->second] = int(at);
      queue.push_back(next->second);
    }
  }
  std::vector<size_t> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto rank = [&](size_t i) { return distance[i] < 0 ? INT32_MAX : distance[i]; };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
  for (size_t i : order) {
    Step step;
    step.cell = cells[i];
    step.distance = distance[i];
    for (int p = parent[i]; p >= 0; p = parent[size_t(p)]) step.before.push_back(cells[size_t(p)]);
    std::reverse(step.before.begin(), step.before.end());
    steps_.push_back(std::move(step));
  }
}

const CampaignPath::Step* CampaignPath::Find(Int2 grid) const {
  for (const Step& step : steps_)
    if (step.cell->GridPosition() == grid) return &step;
  return nullptr;
}

SimulatedDeck SimulatedDecks::NewProfile() {
  UnitsData cards;
  return DeckOf(cards);
}

SimulatedDeck SimulatedDecks::Progression(const CampaignPath::Step& step) {
  UnitsData cards;
  HashTable<ResourceId, double> balance;
  std::vector<ResourceId> unlockOrder;
  for (const WorldCellData* won : step.before) {
    for (const ContentObject<ResourceId>& reward : won->rewards) {
      if (Units::IsUnitOrSpell(reward.entity)) {
        // A card reward makes the card owned; it adds no cards to upgrade with.
        if (cards.GetLevel(reward.entity) <= 0) {
          cards.levels.Set(reward.entity, 1);
          unlockOrder.push_back(reward.entity);
        }
      } else {
        balance[reward.entity] += reward.count;
      }
    }
  }

  const UnitsConfig& config = UnitsConfigInUse();
  const size_t limit = size_t(std::max(1, config.maxDeckSize));
  // Spells join in the order they were won while there is room.
  for (ResourceId id : unlockOrder) {
    if (Units::IsSpell(id) && cards.spellDeck.size() < limit &&
        std::find(cards.spellDeck.begin(), cards.spellDeck.end(), id) == cards.spellDeck.end())
      cards.spellDeck.push_back(id);
  }

  auto chooseUnits = [&] {
    std::vector<ResourceId> owned;
    for (ResourceId id : config.playerUnits)
      if (cards.GetLevel(id) > 0 && !IsLeaderCard(id)) owned.push_back(id);
    std::stable_sort(owned.begin(), owned.end(), [&](ResourceId a, ResourceId b) {
      return CardStrength(a, cards.GetLevel(a)) > CardStrength(b, cards.GetLevel(b));
    });
    std::vector<ResourceId> deck{cards.deck.empty() ? ResourceId::HumanLeader : cards.deck.front()};
    for (ResourceId id : owned)
      if (deck.size() < limit) deck.push_back(id);
    cards.deck = deck;
  };
  chooseUnits();

  // Upgrades, the cheapest affordable first, until nothing more is affordable.
  for (;;) {
    std::optional<ResourceId> cheapest;
    double cheapestGold = 0;
    std::vector<ResourceId> inDecks = cards.deck;
    inDecks.insert(inDecks.end(), cards.spellDeck.begin(), cards.spellDeck.end());
    for (ResourceId id : inDecks) {
      const HashTable<ResourceId, double> price = Units::GetUpgradePrice(id, cards.GetLevel(id));
      bool affordable = true;
      for (const auto& [resource, amount] : price)
        if (balance[resource] < amount) affordable = false;
      const double* gold = price.Find(ResourceId::Gold);
      const double goldPrice = gold ? *gold : 0;
      if (affordable && (!cheapest || goldPrice < cheapestGold)) {
        cheapest = id;
        cheapestGold = goldPrice;
      }
    }
    if (!cheapest) break;
    for (const auto& [resource, amount] : Units::GetUpgradePrice(*cheapest, cards.GetLevel(*cheapest)))
      balance[resource] -= amount;
    cards.levels[*cheapest] += 1;
    chooseUnits();
  }
  return DeckOf(cards);
}

std::optional<SimulatedDeck> SimulatedDecks::FromProfileFile(const std::string& path, std::string& error) {
  // The profile.json the game itself would read: a regular file within the
  // document limit, never a pipe or a device read without end.
  engine::FileContent file = engine::ReadRegularFile(path, InputLimits::kMaxDocumentBytes);
  if (!file.Ok()) {
    error = "cannot read the profile: " + file.error;
    return std::nullopt;
  }
  return FromProfileText(file.bytes, path, error);
}

std::optional<SimulatedDeck> SimulatedDecks::FromProfileText(const std::string& text, const std::string& name,
                                                             std::string& error) {
  try {
    ProfileData profile = FromJsonText<ProfileData>(text);
    // Asked for a missing record, the profile would make a new one: a new
    // player's cards, which is not what was measured.
    const auto* saved = profile.modules.Find(RecordClassName<UnitsData>(engine::TypeName<UnitsData>()));
    if (!saved || !std::dynamic_pointer_cast<UnitsData>(*saved)) {
      error = "the profile " + name + " holds no card collection";
      return std::nullopt;
    }
    std::shared_ptr<UnitsData> cards = profile.GetDataFor<UnitsData>();
    cards->RepairDecks();
    if (cards->deck.empty()) {
      error = "the profile " + name + " has no unit deck";
      return std::nullopt;
    }
    return DeckOf(*cards);
  } catch (const std::exception& e) {
    error = "the profile " + name + " is not readable: " + e.what();
    return std::nullopt;
  }
}

}  // namespace drumfield

/*
 * Turns a chest id into concrete items and pays them out. Initialize registers IsChest and Open
 * with RewardCollector, which is how rewarded chests arrive here. OpenMany then generates, credits
 * and holds each chest in turn, saves the profile once, and only then logs and publishes the
 * results. Roll does the drawing from its arguments and the shared random stream, while
 * GenerateRandomChest supplies the player's available cards and the opened count. The Unpack
 * functions work on content lists without crediting anything.
 */
#include "src/economy/chests.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

#include "engine/core/random.h"
#include "src/battle/units_config.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/economy/statistics.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"

namespace drumfield {

namespace {

using R = ResourceId;
using Range = ContentRangeObject<ResourceId>;
using Item = ContentObject<ResourceId>;

constexpr int kFirstChestGold = 50;
constexpr int kFirstChestCards = 10;

bool Contains(const std::vector<ResourceId>& list, ResourceId id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A whole number of cards that fits the random service's range.
int WholeCards(double total) {
  const double whole = std::floor(total);
  // Written as a negated comparison so that NaN also gives 0, since every comparison with NaN is
  // false.
  if (!(whole > 0)) return 0;
  // The limit is tested while the value is still a double, because converting one that does not
  // fit an int is undefined behaviour.
  return whole >= double(INT_MAX) ? INT_MAX : int(whole);
}

// One rarity entry of the chest being rolled: the cards it may still hand out.
struct RarityTotal {
  ResourceId rarity;
  double total;
};

// Picks a card of `rarity` and takes it out of the candidates. Choosing one
// of the matching candidates uniformly is what shuffling all of them and
// taking the first match amounts to, without the shuffle.
bool PickKind(ResourceId rarity, std::vector<Chests::Candidate>& candidates, std::vector<Chests::Candidate>& chosen) {
  int matching = 0;
  for (const auto& c : candidates) matching += c.rarity == rarity;
  if (matching == 0) return false;
  // The draw says how many matching cards to pass over: with three matches, 0 takes the first and
  // 2 takes the third. Cards of other rarities do not use up the skip.
  int skip = engine::Random::Range(0, matching);
  for (auto it = candidates.begin(); it != candidates.end(); ++it) {
    if (it->rarity != rarity) continue;
    if (skip-- > 0) continue;
    // Copied before the erase, which invalidates the iterator. The loop is left at once for the
    // same reason.
    chosen.push_back(*it);
    candidates.erase(it);
    return true;
  }
  return false;
}

}  // namespace

void ChestSpawnConfig::JsonCheckLimits(JsonReader& reader) {
  if (maxUnits >= 0 && maxUnits <= InputLimits::kMaxChestKinds) return;
  reader.Warn("maxUnits: " + std::to_string(maxUnits) + " outside 0.." + std::to_string(InputLimits::kMaxChestKinds) +
              ", the default used");
  maxUnits = kDefaultMaxUnits;
}

std::vector<ContentRangeObject<ResourceId>> ChestSpawnConfig::DefaultCommonResources() {
  return {Range(R::Gold, 10, 30), Range(R::Common, 10, 30), Range(R::Uncommon, 10, 30), Range(R::Legendary, 10, 30)};
}

HashTable<ResourceId, ChestSpawnConfig> ChestsConfig::DefaultChests() {
  HashTable<ResourceId, ChestSpawnConfig> chests;
  chests.Set(R::DailyChest, ChestSpawnConfig(1, {Range(R::Gold, 10, 30), Range(R::Common, 3, 10)}));
  chests.Set(R::SmallChest, ChestSpawnConfig(2, {Range(R::Gold, 10, 50), Range(R::Common, 3, 10)}));
  chests.Set(R::MediumChest,
             ChestSpawnConfig(2, {Range(R::Gold, 10, 100), Range(R::Common, 4, 10), Range(R::Uncommon, 3, 5)}));
  chests.Set(R::BigChest,
             ChestSpawnConfig(3, {Range(R::Gold, 10, 600), Range(R::Common, 3, 15), Range(R::Uncommon, 2, 10)}));
  chests.Set(R::RareChest, ChestSpawnConfig(3, {Range(R::Gold, 10, 1000), Range(R::Common, 5, 15),
                                                Range(R::Uncommon, 7, 10), Range(R::Legendary, 1, 3)}));
  chests.Set(R::EpicChest, ChestSpawnConfig(4, {Range(R::Gold, 10, 1000), Range(R::Common, 6, 20),
                                                Range(R::Uncommon, 8, 12), Range(R::Legendary, 1, 4)}));
  // The first number limits the different kinds, the ranges give amounts. Their upper end is open
  // and draws are cut to whole numbers, so Legendary 1 to 5 yields a total of 1 to 4.
  chests.Set(R::LegendaryChest, ChestSpawnConfig(5, {Range(R::Gold, 10, 1000), Range(R::Common, 10, 25),
                                                     Range(R::Uncommon, 10, 15), Range(R::Legendary, 1, 5)}));
  return chests;
}

ChestConfig ChestsConfig::DefaultFirstChest() {
  return ChestConfig(R::SmallChest, {Item(R::Gold, kFirstChestGold), Item(R::Peasant, kFirstChestCards),
                                     Item(R::MeteorFall, kFirstChestCards), Item(R::Paladin, kFirstChestCards)});
}

ChestsConfig& ChestsConfigInUse() {
  if (auto config = Chests::Config()) return *config;
  // The current game's own copy of the built-in tables, for a game with no configuration.
  return GameContext::Current().Get<ChestsConfig>();
}

ModuleTypes Chests::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile, PlayerResources, Units>(); }

engine::Promise<> Chests::Initialize() {
  RewardCollector::SetChestRoute({&Chests::IsChest, &Chests::Open});
  return engine::Promise<>::Resolved();
}

// The reward route stays: a new game after "Start over" still opens the
// chests it is given.
void Chests::Reset() {
  UnshownRewards::Clear();
  GameModuleConfigured<ChestsData, ChestsConfig>::Reset();
}

bool Chests::IsChest(ResourceId res) { return ChestsConfigInUse().chests.ContainsKey(res); }

std::vector<Chests::Candidate> Chests::AvailableCandidates() {
  UnitsConfig& units = UnitsConfigInUse();
  UnitsData& collection = Units::Data();
  std::vector<Candidate> candidates;
  candidates.reserve(units.playerUnits.size() + units.playerSpells.size());
  // Units come before spells, each in configured order. Roll picks by position among these, so
  // changing the order changes what a given random seed produces.
  for (const auto* list : {&units.playerUnits, &units.playerSpells}) {
    for (ResourceId id : *list) {
      if (collection.IsAvailable(id)) candidates.push_back({id, units.Get(id)->rarity});
    }
  }
  return candidates;
}

std::vector<ContentObject<ResourceId>> Chests::Roll(const ChestSpawnConfig& spawn,
                                                    const std::vector<Candidate>& available,
                                                    const std::vector<ResourceId>& rarities) {
  std::vector<Item> items;
  std::vector<RarityTotal> totals;
  for (const auto& entry : spawn.commonResources) {
    // Rarity entries become card totals to be divided below, while everything else is final as
    // drawn. A medium chest thus puts Gold straight into the items and keeps two totals, Common
    // and Uncommon.
    if (Contains(rarities, entry.entity)) {
      totals.push_back({entry.entity, entry.GenerateValue(true)});
    } else {
      items.emplace_back(entry.entity, entry.GenerateValue(true));
    }
  }

  // A working copy, because each pick removes its card; this is what keeps one chest from listing
  // the same card twice.
  std::vector<Candidate> candidates = available;
  std::vector<Candidate> chosen;
  // The first pass tries one card for every rarity entry, so a listed rarity is represented
  // whenever a candidate of it is left.
  for (const auto& t : totals) PickKind(t.rarity, candidates, chosen);

  // Extra kinds go to the rarities listed first, one per rarity per sweep.
  // In 64 bits: a configuration's maxUnits may be any int.
  const int64_t rarityCount = int64_t(totals.size());
  const int64_t maxUnits = spawn.maxUnits;
  for (bool picked = true; picked;) {
    picked = false;
    // A legendary chest has 5 kinds and 3 rarities, so a sweep visits only the first 2: one more
    // Common and one more Uncommon make 5. If no Legendary card was available, the first pass
    // gives 2, this sweep brings 4, and the next adds one Common before the size check stops it.
    for (int64_t l = 0; l < maxUnits - rarityCount && l < rarityCount && int64_t(chosen.size()) != maxUnits; ++l) {
      // PickKind stands on the left of the `||` so that it runs even when an earlier rarity of the
      // sweep has already succeeded. Each successful sweep uses up a candidate, so the outer loop
      // ends at the latest when none match.
      picked = PickKind(totals[size_t(l)].rarity, candidates, chosen) || picked;
    }
  }

  // The same rarity listed twice counts from its last total, like a table entry.
  auto totalOf = [&totals](ResourceId rarity) -> double& {
    for (auto it = totals.rbegin(); it != totals.rend(); ++it) {
      if (it->rarity == rarity) return it->total;
    }
    return totals.back().total;
  };
  for (const auto& kind : chosen) {
    double& total = totalOf(kind.rarity);
    // With a total of 10 the draw is 0 to 9, and a 0 is raised to 1 so that no chosen kind comes
    // out empty. After giving 6, the next kind of that rarity draws against 4.
    const double give = std::max(1, engine::Random::Range(0, WholeCards(total)));
    items.emplace_back(kind.id, give);
    // Kept at 1 or more so that a later kind of the same rarity still receives a card once the
    // total is used up.
    total = std::max(1.0, total - give);
  }
  return items;
}

ChestConfig Chests::GenerateRandomChest(ResourceId type) {
  // Read before Register adds to it. The other way round the count would never be 0 here and the
  // starter set would never be given.
  const double opened = Statistics::Get(StatisticsType::OpenChest);
  Statistics::Register(StatisticsType::OpenChest, 1);
  ChestsConfig& config = ChestsConfigInUse();
  // Only the starter items are taken from the configuration; the chest keeps the kind that was
  // asked for, so its title and picture match what the player opened.
  if (opened == 0) return ChestConfig(type, config.firstChest.resources);
  const ChestSpawnConfig& spawn = config.chests[type];
  return ChestConfig(type, Roll(spawn, AvailableCandidates(), UnitsConfigInUse().rarities));
}

void Chests::Open(ResourceId entity) { OpenMany(entity, 1); }

void Chests::OpenMany(ResourceId entity, int count) {
  count = std::min(count, InputLimits::kMaxChestsPerReward);
  if (count <= 0) return;
  std::vector<ChestConfig> opened;
  opened.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    // Credited before the next is rolled: a card it brings can come out of the next one.
    ChestConfig chest = GenerateRandomChest(entity);
    HashTable<ResourceId, double> credit;
    // Items naming the same entity are summed into one amount: two entries of 50 Gold credit 100.
    // The chest itself keeps them apart for display.
    for (const auto& item : chest.resources) credit[item.entity] += item.count;
    PlayerResources::AddResources(credit);
    UnshownRewards::Hold(chest.resources);
    // Moved last, since the credit and Hold above still read the chest's items.
    opened.push_back(std::move(chest));
  }
  // Saved once for all, before anything is shown: a crash, a call or a swipe now loses nothing.
  if (LocalProfile::LoadedOnce()) LocalProfile::SaveProfile();
  // Told once saved, so a log that names a chest's items never outruns the file.
  for (const ChestConfig& chest : opened) {
    std::string items;
    for (const auto& item : chest.resources) items += (items.empty() ? "" : ", ") + item.ToString();
    Log::Message("Chest " + ResourceIdName(entity) + " opened and credited: " + items);
  }
  // Runs after every chest is credited and saved, one message per chest in the order they were
  // opened, so a listener already sees the final balances.
  for (const ChestConfig& chest : opened) Rx::Publish(MSG_OPEN_CHEST, chest);
}

std::vector<ContentRangeObject<ResourceId>> Chests::UnpackChests(const std::vector<ContentObject<ResourceId>>& content) {
  std::vector<Range> ranges;
  ChestsConfig& config = ChestsConfigInUse();
  for (const auto& item : content) {
    if (const ChestSpawnConfig* spawn = config.chests.Find(item.entity)) {
      ranges.insert(ranges.end(), spawn->commonResources.begin(), spawn->commonResources.end());
    } else {
      // A plain amount becomes a range with equal ends. 100 Gold turns into 100 to 100, which
      // UnpackCompiled draws as exactly 100 again.
      ranges.emplace_back(item.entity, item.count, item.count);
    }
  }
  return ranges;
}

std::vector<ContentObject<ResourceId>> Chests::UnpackCompiled(
    const std::vector<ContentRangeObject<ResourceId>>& content) {
  std::vector<Item> items;
  items.reserve(content.size());
  for (const auto& range : content) items.push_back(range.Generate(true));
  return items;
}

std::vector<ContentObject<ResourceId>> Chests::UnpackCards(const std::vector<ContentObject<ResourceId>>& content) {
  const std::vector<ResourceId>& rarities = UnitsConfigInUse().rarities;
  std::vector<Item> items;
  for (const auto& item : content) {
    if (!Contains(rarities, item.entity)) items.push_back(item);
  }
  return items;
}

DRUMFIELD_RECORD_DEFINE(ChestSpawnConfig)
DRUMFIELD_RECORD_DEFINE(ChestConfig)
DRUMFIELD_RECORD_DEFINE(ChestsConfig)
DRUMFIELD_RECORD_DEFINE(ChestsData)

}  // namespace drumfield

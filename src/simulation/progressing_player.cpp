#include "src/simulation/progressing_player.h"

#include <algorithm>
#include <memory>

#include "engine/core/random.h"
#include "src/battle/units_config.h"
#include "src/campaign/battle_finish.h"
#include "src/campaign/battle_reward.h"
#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/glory_path.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/economy/statistics.h"
#include "src/economy/unshown_rewards.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/documents/profile_data.h"
#include "src/simulation/campaign_path.h"
#include "src/simulation/card_worth.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield {

namespace {

std::vector<ResourceId> PlayedCards(const UnitsData& cards) {
  // The leader is never paid for and fights at the leader level, so
  // upgrading its card buys nothing in battle.
  std::vector<ResourceId> played(cards.deck.begin() + (cards.deck.empty() ? 0 : 1), cards.deck.end());
  played.insert(played.end(), cards.spellDeck.begin(), cards.spellDeck.end());
  return played;
}

}  // namespace

ProgressingPlayer::ProgressingPlayer(uint64_t seed) : seed_(seed) {
  LocalProfile::OverrideData(std::make_unique<ProfileData>());
  // The collection and the chests take their rewards the way their modules
  // route them in a running game.
  Units{}.Initialize();
  Chests{}.Initialize();
  GloryPath::ActualizeSet();
}

ProgressingPlayer::~ProgressingPlayer() {
  RewardCollector::ClearRoutes();
  UnshownRewards::Clear();
  LocalProfile::OverrideData(std::make_unique<ProfileData>());
}

bool ProgressingPlayer::Enter(const WorldData& world) {
  world_ = world.world;
  WorldMapData& campaign = WorldMap::Data();
  const bool open = WorldMap::IsWorldUnlocked(world_);
  campaign.unlockedWorlds.insert(world_);
  WorldMap::GetWorldData(world_)->totalCells = world.BattleCellCount();
  WorldMap::SelectWorld(world_);
  // The world list is asked for by name; a world without its file here is
  // still played from the data given.
  campaign.currentWorld = world_;
  return open;
}

VictoryIncome ProgressingPlayer::Win(const WorldCellData& cell) {
  VictoryIncome income;
  const double gold = Balance(ResourceId::Gold);
  const double gems = Balance(ResourceId::Gem);
  const double chests = Statistics::Get(StatisticsType::OpenChest);

  WorldData::FillCurrentBattle(WorldMap::Data(), cell);
  // Each victory's chests come from their own seed, so what one holds does
  // not hang on how many numbers were drawn before it.
  engine::Random::Seed(SimulationRunner::MixSeed(seed_, uint64_t(victories_)));
  FinishBattle(true);
  ++victories_;
  // No lobby shows the chests; their contents are in the balances already.
  BattleReward::TakeChestsToShow();
  // Back in the lobby the map is built again, which opens the next world.
  WorldMap::UnlockNextWorlds();
  ClaimGloryRewards();
  UnshownRewards::Clear();

  income.gold = Balance(ResourceId::Gold) - gold;
  income.gems = Balance(ResourceId::Gem) - gems;
  income.chests = int(Statistics::Get(StatisticsType::OpenChest) - chests);
  VisitCardScreens();
  return income;
}

void ProgressingPlayer::ClaimGloryRewards() {
  GloryPathData& track = GloryPath::Data();
  // Both columns are open to every player. A copy: what a claim hands out
  // must not move the entries under the walk.
  const std::vector<GloryPathEntry> entries = track.currentSet.entries;
  for (const GloryPathEntry& entry : entries) {
    for (bool premium : {false, true}) {
      if (track.IsClaimable(entry, premium)) track.TakeReward(entry, premium);
    }
  }
}

void ProgressingPlayer::VisitCardScreens() {
  SummonAffordableCards();
  ChooseDecks();
  while (std::optional<ResourceId> card = CheapestAffordableUpgrade()) {
    if (!Units::Data().UpgradeUnit(*card)) break;
    ChooseDecks();
  }
}

void ProgressingPlayer::SummonAffordableCards() {
  UnitsData& cards = Units::Data();
  const UnitsConfig& config = UnitsConfigInUse();
  for (const auto* list : {&config.playerUnits, &config.playerSpells}) {
    for (ResourceId id : *list) {
      if (cards.GetLevel(id) == 0 && cards.IsAvailable(id)) cards.UpgradeUnit(id);
    }
  }
}

void ProgressingPlayer::ChooseDecks() {
  UnitsData& cards = Units::Data();
  const UnitsConfig& config = UnitsConfigInUse();
  const size_t limit = size_t(std::max(1, config.maxDeckSize));

  ResourceId leader = cards.deck.empty() ? ResourceId::HumanLeader : cards.deck.front();
  std::vector<ResourceId> units;
  for (ResourceId id : config.playerUnits) {
    if (!cards.IsUnlocked(id)) continue;
    if (!cards.IsLeader(id)) {
      units.push_back(id);
    } else if (LeaderWorth(id) > LeaderWorth(leader)) {
      leader = id;
    }
  }
  std::stable_sort(units.begin(), units.end(), [&](ResourceId a, ResourceId b) {
    return UnitWorthForMana(a, cards.GetLevel(a)) > UnitWorthForMana(b, cards.GetLevel(b));
  });
  std::vector<ResourceId> deck{leader};
  for (ResourceId id : units) {
    if (deck.size() < limit) deck.push_back(id);
  }
  std::vector<ResourceId> spells;
  for (ResourceId id : config.playerSpells) {
    if (cards.IsUnlocked(id) && spells.size() < limit) spells.push_back(id);
  }
  cards.deck = std::move(deck);
  cards.spellDeck = std::move(spells);
  cards.RepairDecks();
}

std::optional<ResourceId> ProgressingPlayer::CheapestAffordableUpgrade() const {
  UnitsData& cards = Units::Data();
  std::optional<ResourceId> cheapest;
  double cheapestGold = 0;
  for (ResourceId id : PlayedCards(cards)) {
    const HashTable<ResourceId, double> price = Units::GetUpgradePrice(id, cards.GetLevel(id));
    if (!PlayerResources::IsEnough(price)) continue;
    const double* gold = price.Find(ResourceId::Gold);
    const double goldPrice = gold ? *gold : 0;
    if (!cheapest || goldPrice < cheapestGold) {
      cheapest = id;
      cheapestGold = goldPrice;
    }
  }
  return cheapest;
}

SimulatedDeck ProgressingPlayer::Deck() const { return SimulatedDecks::Of(Units::Data()); }

double ProgressingPlayer::Balance(ResourceId id) const { return PlayerResources::Data()[id]; }

}  // namespace drumfield

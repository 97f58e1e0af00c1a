#pragma once
#include <vector>

#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

// How one kind of chest is filled. An entry of `commonResources` whose id is
// a rarity gives the total number of cards of that rarity; any other entry
// gives an amount of that resource.
struct ChestSpawnConfig {
  static constexpr int kDefaultMaxUnits = 4;

  std::vector<ContentRangeObject<ResourceId>> commonResources = DefaultCommonResources();
  // How many different units and spells the chest holds at most.
  int maxUnits = kDefaultMaxUnits;

  ChestSpawnConfig() = default;
  ChestSpawnConfig(int maxUnits, std::vector<ContentRangeObject<ResourceId>> commonResources)
      : commonResources(std::move(commonResources)), maxUnits(maxUnits) {}
  bool operator==(const ChestSpawnConfig&) const = default;

  // What a chest missing from the configuration holds.
  static std::vector<ContentRangeObject<ResourceId>> DefaultCommonResources();

  // A `maxUnits` read from a file outside 0..InputLimits::kMaxChestKinds
  // falls back to the default, said in the reader's warnings.
  void JsonCheckLimits(JsonReader& reader);

  DRUMFIELD_RECORD(ChestSpawnConfig, void, commonResources, maxUnits)
};

// One rolled chest: its kind (title and picture) and its items in the order
// the popup shows them.
struct ChestConfig {
  ResourceId chest = ResourceId::None;
  std::vector<ContentObject<ResourceId>> resources;

  ChestConfig() = default;
  ChestConfig(ResourceId chest, std::vector<ContentObject<ResourceId>> resources)
      : chest(chest), resources(std::move(resources)) {}
  bool operator==(const ChestConfig&) const = default;

  DRUMFIELD_RECORD(ChestConfig, void, chest, resources)
};

struct ChestsConfig : ModuleConfig {
  // Its keys are exactly the ids that count as chests.
  HashTable<ResourceId, ChestSpawnConfig> chests = DefaultChests();
  // What the very first chest a player opens holds, whatever its kind.
  ChestConfig firstChest = DefaultFirstChest();

  // The seven kinds, from the daily chest to the legendary one.
  static HashTable<ResourceId, ChestSpawnConfig> DefaultChests();
  static ChestConfig DefaultFirstChest();

  DRUMFIELD_RECORD(ChestsConfig, ModuleConfig, chests, firstChest)
};

// The count of opened chests lives in the statistics; nothing else is kept.
struct ChestsData : ModuleData {
  DRUMFIELD_RECORD(ChestsData, ModuleData)
};

// Recognises chest ids, rolls a chest's contents and hands them out.
class Chests : public GameModuleConfigured<ChestsData, ChestsConfig> {
 public:
  // Data: the rolled ChestConfig, already credited to the balances.
  static inline const MessageKey MSG_OPEN_CHEST = MessageKey::Token();

  // A card that may come out of a chest.
  struct Candidate {
    ResourceId id = ResourceId::None;
    ResourceId rarity = ResourceId::None;
  };

  ModuleTypes GetDependencies() override;
  // Starts routing rewarded chest ids here.
  engine::Promise<> Initialize() override;
  void Reset() override;

  static bool IsChest(ResourceId res);
  // Rolls a chest of that kind and counts one opened chest. The first chest
  // ever opened holds the configured starter set instead.
  static ChestConfig GenerateRandomChest(ResourceId type);
  // Rolls the chest, credits every item to the balances and saves the
  // profile at once, then announces it. The popup only presents what the
  // player already holds, so nothing is lost when the application ends
  // before the last item was shown.
  static void Open(ResourceId entity);
  // Opens `count` chests of one kind as Open does, with one save for all of
  // them; at most InputLimits::kMaxChestsPerReward, nothing for 0 or less.
  static void OpenMany(ResourceId entity, int count);
  // What a list may hold, as ranges: a chest becomes its configured entries.
  static std::vector<ContentRangeObject<ResourceId>> UnpackChests(const std::vector<ContentObject<ResourceId>>& content);
  // Each range rolled into a whole count.
  static std::vector<ContentObject<ResourceId>> UnpackCompiled(
      const std::vector<ContentRangeObject<ResourceId>>& content);
  // The items whose id is not a rarity, in order.
  static std::vector<ContentObject<ResourceId>> UnpackCards(const std::vector<ContentObject<ResourceId>>& content);

  // The rolling itself, apart from the player's state: the non-rarity items
  // in configuration order, then one share of cards per chosen kind.
  // `candidates` are the available cards in card order; `rarities` the ids
  // that count as rarities.
  static std::vector<ContentObject<ResourceId>> Roll(const ChestSpawnConfig& spawn,
                                                     const std::vector<Candidate>& candidates,
                                                     const std::vector<ResourceId>& rarities);
  // The player's available units, then spells, with their rarities.
  static std::vector<Candidate> AvailableCandidates();
};

// The configuration in use: the document's record, or the built-in one
// before a document is loaded.
ChestsConfig& ChestsConfigInUse();

}  // namespace drumfield

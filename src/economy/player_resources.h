#pragma once
#include <functional>

#include "engine/core/math.h"
#include "src/economy/content_object.h"
#include "src/economy/pick_resource.h"
#include "src/economy/resource_id.h"
#include "src/economy/resource_math.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/modules/message_key.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// A resource that regenerates over time: `growth` every `period` seconds
// while the balance is below `max`.
struct AutoRefillResourceConfig {
  double max = 0;
  double period = 1800;
  double growth = 1;

  AutoRefillResourceConfig() = default;
  AutoRefillResourceConfig(double max, double period, double growth) : max(max), period(period), growth(growth) {}
  bool operator==(const AutoRefillResourceConfig&) const = default;

  DRUMFIELD_RECORD(AutoRefillResourceConfig, void, max, period, growth)
};

using RefillTable = HashTable<ResourceId, AutoRefillResourceConfig>;

struct PlayerResourcesConfig : ModuleConfig {
  static constexpr double kEnergyMax = 30;
  static constexpr double kEnergyPeriod = 30 * 60;
  static constexpr double kEnergyGrowth = 5;
  static constexpr double kKeyMax = 2;
  static constexpr double kKeyPeriod = 3 * 60 * 60;
  static constexpr double kKeyGrowth = 1;

  // Energy (5 every 30 minutes up to 30) and keys (1 every 3 hours up to 2).
  static RefillTable DefaultRefills();

  RefillTable refills = DefaultRefills();

  DRUMFIELD_RECORD(PlayerResourcesConfig, ModuleConfig, refills)
};

// The player's balances and, per regenerating resource, the time up to which
// its refills have been credited (Unix seconds).
struct PlayerResourcesData : ModuleData {
  HashTable<ResourceId, double> resources;
  HashTable<ResourceId, double> lastTimeRefilled;

  // Reads with insert, like the table.
  double& operator[](ResourceId id) { return resources[id]; }

  // Credits every refill due at `now` in whole periods, keeping the
  // remainder of the current period; `onRefilled` runs after each resource
  // that grew. A refill whose period is not positive is skipped and handed
  // to `onBadRefill`.
  void CheckRefills(const RefillTable& refills, double now, const std::function<void()>& onRefilled,
                    const std::function<void(ResourceId)>& onBadRefill = nullptr);

  // Balances read from a profile are counts: a negative one is set to 0.
  void JsonCheckLimits(JsonReader& reader);

  DRUMFIELD_RECORD(PlayerResourcesData, ModuleData, resources, lastTimeRefilled)
};

// The player's balances of every resource and their refills over time.
// Every change publishes MSG_RESOURCE_UPDATE so counters and buttons redraw.
class PlayerResources : public GameModuleConfigured<PlayerResourcesData, PlayerResourcesConfig> {
 public:
  // No data: after every add, spend and refill step.
  static inline const MessageKey MSG_RESOURCE_UPDATE = MessageKey::Token();
  // Data: the ContentObject<ResourceId> just rewarded.
  static inline const MessageKey MSG_GOT_REWARD = MessageKey::Token();

  // Seconds between two refill checks of the scene object.
  static constexpr float kRefillCheckInterval = 60;

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  void Reset() override;

  // Whether the balances cover `res` (Time is ignored). Balances missing from
  // the profile are added with 0.
  static bool IsEnough(const HashTable<ResourceId, double>& res);
  // Every balance stays within 0..InputLimits::kMaxMagnitude, the bounds the
  // profile's reader keeps: a sum past the top stops there.
  static void AddResources(const HashTable<ResourceId, double>& res);
  // Does not check sufficiency: callers ask IsEnough first; a spend past the
  // balance leaves 0 and is logged. A Time balance does not survive a spend.
  static void SpendResources(const HashTable<ResourceId, double>& res);
  // Adds `resources` and flies one icon per resource from `position`.
  static void PickResources(const HashTable<ResourceId, double>& resources, engine::Vec3 position,
                            PickResourceType type);
  // One reward from the interface: picked at the origin, then announced.
  static void Reward(const ContentObject<ResourceId>& contentObject);
  // Credits the refills that are due by the wall clock.
  static void CheckRefills();
};

}  // namespace drumfield

/*
 * Holds the balances in the module's data and changes them in bounded steps that tell listeners to
 * redraw. A reward runs from Reward through PickResources to AddResources, which sums, clamps,
 * publishes and then has the profile retry a failed save; SpendResources follows the same order
 * with a subtraction. Refills start from the behaviour that Initialize puts on a scene node: the
 * static CheckRefills supplies table, clock and callbacks, and the data's CheckRefills does the
 * arithmetic. The ids of broken refills already reported live in the game context until Reset.
 */
#include "src/economy/player_resources.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/scene/node.h"
#include "src/economy/player_resource_go.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/text/formats.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {

// Each broken refill is reported once per game, not at every check.
struct BadRefills {
  std::set<ResourceId> reported;
};

std::set<ResourceId>& ReportedBadRefills() { return GameContext::Current().Get<BadRefills>().reported; }

// Keeps every balance a count within the reader's bounds; returns the ids
// that had gone below 0.
std::vector<ResourceId> KeepCounts(HashTable<ResourceId, double>& balances) {
  std::vector<ResourceId> belowZero;
  for (auto& [id, value] : balances) {
    // Tested before the clamp, which would erase the sign.
    if (value < 0) belowZero.push_back(id);
    value = InputLimits::ClampCount(value);
  }
  return belowZero;
}

void ReportBadRefill(ResourceId id) {
  // The insert fails for an id already in the set, so later checks stay silent about it until
  // Reset clears the set.
  if (!ReportedBadRefills().insert(id).second) return;
  Log::Problem("PlayerResources: the refill of " + ResourceIdName(id) +
             " has no positive period and is ignored");
}

}  // namespace

RefillTable PlayerResourcesConfig::DefaultRefills() {
  RefillTable refills;
  refills.Set(ResourceId::Energy, AutoRefillResourceConfig(kEnergyMax, kEnergyPeriod, kEnergyGrowth));
  refills.Set(ResourceId::Key, AutoRefillResourceConfig(kKeyMax, kKeyPeriod, kKeyGrowth));
  return refills;
}

void PlayerResourcesData::CheckRefills(const RefillTable& refills, double now,
                                       const std::function<void()>& onRefilled,
                                       const std::function<void(ResourceId)>& onBadRefill) {
  for (const ResourceId id : refills.Keys()) {
    const AutoRefillResourceConfig& config = *refills.Find(id);
    // A period of 0 would credit without end and save NaN into the profile.
    if (!(config.period > 0)) {
      // The negated comparison sends a NaN period here too, not just zero and negative ones.
      if (onBadRefill) onBadRefill(id);
      continue;
    }
    const double have = resources[id];
    if (config.max > have) {
      const double last = lastTimeRefilled[id];
      if (now - last >= config.period) {
        // Energy at 12 with 5000 seconds elapsed and a period of 1800 gives 2 periods: 10 is
        // added, the stored time moves by 3600, and the other 1400 seconds count towards the next
        // refill. At 28 the same wait adds only 2, because the gain is capped at what is missing
        // to max.
        const double periods = std::trunc((now - last) / config.period);
        const double add = std::min(config.growth * periods, config.max - have);
        lastTimeRefilled[id] = last + config.period * periods;
        resources[id] = InputLimits::ClampCount(resources[id] + add);
        if (onRefilled) onRefilled();
      }
    } else {
      // A full resource starts its next period only once it drops below max.
      lastTimeRefilled[id] = now;
    }
  }
}

void PlayerResourcesData::JsonCheckLimits(JsonReader& reader) {
  for (auto& [id, value] : resources) {
    if (value >= 0) continue;
    // A NaN balance fails the `>= 0` test as well and ends up here. The warning comes before the
    // assignment so that it shows the value as it was read.
    reader.Warn("resources." + ResourceIdName(id) + ": a negative balance " + Formats::General(value) + " set to 0");
    value = 0;
  }
}

ModuleTypes PlayerResources::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> PlayerResources::Initialize() {
  engine::Node* node = CreateSceneNode();
  node->AddBehaviour<PlayerResourceGO>();
  return engine::Promise<>::Resolved();
}

void PlayerResources::Reset() {
  ReportedBadRefills().clear();
  GameModuleConfigured::Reset();
}

bool PlayerResources::IsEnough(const HashTable<ResourceId, double>& res) {
  return Utils::IsEnough(Data().resources, res);
}

void PlayerResources::AddResources(const HashTable<ResourceId, double>& res) {
  Data().resources = Utils::Summ(Data().resources, res);
  KeepCounts(Data().resources);
  // Published after the clamp, so listeners that read the balances see bounded values.
  Rx::Publish(MSG_RESOURCE_UPDATE);
  LocalProfile::RetryFailedSave();
}

void PlayerResources::SpendResources(const HashTable<ResourceId, double>& res) {
  Data().resources = Utils::Minus(Data().resources, res);
  // Spending 5 from a balance of 3 leaves -2 after Minus; KeepCounts raises it to 0 and returns
  // the id for the log.
  for (ResourceId id : KeepCounts(Data().resources))
    Log::Problem("PlayerResources: more " + ResourceIdName(id) + " was spent than the balance held; it stays at 0");
  Rx::Publish(MSG_RESOURCE_UPDATE);
  LocalProfile::RetryFailedSave();
}

void PlayerResources::PickResources(const HashTable<ResourceId, double>& resources, engine::Vec3 position,
                                    PickResourceType type) {
  // Credited first, so the balances already hold the whole sum when the pick messages go out, one
  // per resource.
  AddResources(resources);
  for (const auto& [id, value] : resources) {
    Rx::Publish(RewardMessages::MSG_PICK_RESOURCES, PickResource{id, value, position, type});
  }
}

void PlayerResources::Reward(const ContentObject<ResourceId>& contentObject) {
  HashTable<ResourceId, double> picked;
  picked.Set(contentObject.entity, contentObject.count);
  PickResources(picked, engine::Vec3{}, PickResourceType::UI);
  Rx::Publish(MSG_GOT_REWARD, contentObject);
}

void PlayerResources::CheckRefills() {
  // Without a configuration the built-in refills apply, so regeneration does not depend on one
  // being present.
  const auto config = Config();
  const RefillTable refills = config ? config->refills : PlayerResourcesConfig::DefaultRefills();
  Data().CheckRefills(
      refills, Utils::GetCurrentTimestampFull(), [] { Rx::Publish(MSG_RESOURCE_UPDATE); }, ReportBadRefill);
}

DRUMFIELD_RECORD_DEFINE(AutoRefillResourceConfig)
DRUMFIELD_RECORD_DEFINE(PlayerResourcesConfig)
DRUMFIELD_RECORD_DEFINE(PlayerResourcesData)

}  // namespace drumfield

/*
 * Rebuilds the device's reminders whenever the player leaves and clears them on return. Losing
 * focus and quitting both lead to Schedule, which works out each refill time with SecondsUntilFull
 * from the current balances and then adds the fixed return delays.
 */
#include "src/services/custom_gameplay_notifications.h"

#include <cctype>
#include <cmath>

#include "engine/core/random.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/text/localization.h"
#include "src/services/notifications.h"

namespace drumfield {

namespace {
// A key with a random variant digit; drawn title first, then text.
std::string Variant(const std::string& key) {
  return Localization::Translate(
      key + std::to_string(engine::Random::Range(1, CustomGameplayNotifications::kTextVariants + 1)));
}
}  // namespace

ModuleTypes CustomGameplayNotifications::GetDependencies() { return ModuleTypesOf<Notifications>(); }

engine::Promise<> CustomGameplayNotifications::Initialize() { return engine::Promise<>::Resolved(); }

void CustomGameplayNotifications::OnApplicationFocus(bool focused) {
  Schedule(!focused);
  GameModule::OnApplicationFocus(focused);
}

void CustomGameplayNotifications::OnApplicationQuit() {
  // Schedule clears before it adds, so a quit that follows a loss of focus does not double the
  // reminders.
  Schedule(true);
  GameModule::OnApplicationQuit();
}

std::string CustomGameplayNotifications::RefillTitleKey(ResourceId id) {
  std::string name = ResourceIdName(id);
  // The cast matters: tolower is undefined for negative char values.
  if (!name.empty()) name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
  return "notify." + name + "Title";
}

double CustomGameplayNotifications::SecondsUntilFull(const AutoRefillResourceConfig& refill, double have,
                                                     double lastRefilled, double now) {
  const double missing = refill.max - have;
  // Written as negated comparisons so that a NaN also ends here with 0.
  if (!(missing > 0) || !(refill.period > 0)) return 0;
  const double growth = refill.growth > 0 ? refill.growth : 1;
  // A partial step still takes a whole period. With 2.5 missing, growth 1, period 600 and 200
  // seconds elapsed: 3 steps, 1800 - 200 = 1600 seconds.
  const double steps = std::ceil(missing / growth);
  // Time since the last credited refill has already run down the current
  // period (and possibly whole periods not yet credited).
  const double elapsed = std::max(0.0, now - lastRefilled);
  return std::max(0.0, steps * refill.period - elapsed);
}

void CustomGameplayNotifications::Schedule(bool active) {
  Notifications::Clear();
  if (!active) return;
  const auto config = PlayerResources::Config();
  const RefillTable refills = config ? config->refills : PlayerResourcesConfig::DefaultRefills();
  PlayerResourcesData& balances = PlayerResources::Data();
  const double now = Utils::GetCurrentTimestampFull();
  for (const ResourceId id : refills.Keys()) {
    const AutoRefillResourceConfig& refill = *refills.Find(id);
    // Without this check a full resource would get a delay of 0 and be announced at once.
    if (!(refill.max - balances[id] > 0)) continue;
    const double delay = SecondsUntilFull(refill, balances[id], balances.lastTimeRefilled[id], now);
    // Separate statements fix the order of the random draws; as call arguments, title and text
    // could be drawn in either order.
    const std::string title = Variant(RefillTitleKey(id));
    const std::string text = Variant(kCallText);
    Notifications::ScheduleFromNow(title, text, delay);
  }
  for (const double delay : kReturnDelays) {
    const std::string title = Variant(kReturnTitle);
    const std::string text = Variant(kCallText);
    Notifications::ScheduleFromNow(title, text, delay);
  }
}

}  // namespace drumfield

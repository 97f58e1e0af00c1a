/*
 * Shows the countdown to the next energy refill, redrawn by a repeating routine and also whenever
 * a resource update is published; it only reads the balances and grants nothing.
 */
#include "src/campaign/energy_refill_timer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "src/economy/player_resources.h"
#include "src/framework/text/formats.h"

namespace drumfield {

void EnergyRefillTimer::Awake() {
  Subscribe(PlayerResources::MSG_RESOURCE_UPDATE, [this](const std::any&) { Populate(); });
}

void EnergyRefillTimer::Start() { StartRoutine(Tick()); }

engine::Routine EnergyRefillTimer::Tick() {
  for (;;) {
    Populate();
    co_await engine::Seconds(kRefreshSeconds);
  }
}

void EnergyRefillTimer::Populate() {
  PlayerResourcesData& balances = PlayerResources::Data();
  auto config = PlayerResources::Config();
  // Built-in values stand in when the config is null or has no entry for Energy.
  const AutoRefillResourceConfig refill =
      config && config->refills.ContainsKey(ResourceId::Energy)
          ? config->refills[ResourceId::Energy]
          : AutoRefillResourceConfig(PlayerResourcesConfig::kEnergyMax, PlayerResourcesConfig::kEnergyPeriod,
                                     PlayerResourcesConfig::kEnergyGrowth);
  const double have = balances[ResourceId::Energy];
  if (auto* text = energyTime.Get()) {
    if (have >= refill.max || refill.period <= 0) {
      text->SetText("");
    } else {
      // With a period of 600 and a refill 150 seconds ago, 450 is shown; an overdue refill stays
      // at 0 instead of going negative.
      const double since = double(engine::Clock::UnixSeconds()) - balances.lastTimeRefilled[ResourceId::Energy];
      text->SetText(Formats::FormatTimeShort(std::max(0.0, refill.period - since)));
    }
  }
}

}  // namespace drumfield

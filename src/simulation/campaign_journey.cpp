/*
 * Walks the campaign's legs with a single ProgressingPlayer, so what it wins in one world carries
 * into the next, and records a stop for each step of a path. Find then looks these records up.
 */
#include "src/simulation/campaign_journey.h"

#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "src/framework/core/enum_names.h"

namespace drumfield {

std::vector<WorldId> CampaignJourney::WorldsInOrder() {
  std::vector<WorldId> worlds;
  for (const WorldConfig& world : WorldMapConfig().worlds) worlds.push_back(world.worldId);
  return worlds;
}

CampaignJourney::CampaignJourney(const std::vector<Leg>& legs, uint64_t seed) {
  ProgressingPlayer player(seed);
  for (const Leg& leg : legs) {
    // A refused entry only adds a warning; the leg's cells are still played. World and path
    // pointers must not be null.
    if (!player.Enter(*leg.world)) {
      warnings_.push_back(EnumName(leg.world->world) + " is entered before the world before it is done");
    }
    for (const CampaignPath::Step& step : leg.path->Steps()) {
      Stop stop;
      stop.world = leg.world->world;
      stop.grid = step.cell->GridPosition();
      // Taken before Win, so the stop shows the deck brought to the battle, while the gold below
      // is the balance after it.
      stop.deck = player.Deck();
      stop.income = player.Win(*step.cell);
      stop.goldLeft = player.Balance(ResourceId::Gold);
      stops_.push_back(std::move(stop));
    }
  }
}

const CampaignJourney::Stop* CampaignJourney::Find(WorldId world, engine::Int2 grid) const {
  for (const Stop& stop : stops_) {
    // The first match wins if a cell was visited twice. The pointer leads into this journey's own
    // list, so it must not outlive the journey.
    if (stop.world == world && stop.grid == grid) return &stop;
  }
  return nullptr;
}

}  // namespace drumfield

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/world_id.h"
#include "src/simulation/campaign_path.h"
#include "src/simulation/progressing_player.h"

namespace drumfield {

// The campaign as a progressing player plays it: every battle cell of every
// world in the order the campaign opens them, from a new profile on, each
// won in turn and its rewards carried to the next. Each stop keeps what the
// player brought to the cell and what winning it paid.
class CampaignJourney {
 public:
  struct Stop {
    WorldId world = WorldId::None;
    engine::Int2 grid;
    // The decks and levels the player brings to this cell's battle.
    SimulatedDeck deck;
    // What the victory on it paid.
    VictoryIncome income;
    // Gold held after the victory, once the card screens were visited.
    double goldLeft = 0;
  };

  // One world of the campaign with the order its cells are reached in.
  struct Leg {
    const WorldData* world = nullptr;
    const CampaignPath* path = nullptr;
  };

  // The worlds of the campaign in the order the world list opens them.
  static std::vector<WorldId> WorldsInOrder();

  // Plays the legs in order with one player drawn from `seed`.
  CampaignJourney(const std::vector<Leg>& legs, uint64_t seed);

  const std::vector<Stop>& Stops() const { return stops_; }
  const Stop* Find(WorldId world, engine::Int2 grid) const;
  // Worlds the player reached before the one before them was done, one
  // line each: the campaign would not have let it in yet.
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  std::vector<Stop> stops_;
  std::vector<std::string> warnings_;
};

}  // namespace drumfield

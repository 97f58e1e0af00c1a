#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/campaign/world_data.h"
#include "src/simulation/simulated_battle.h"

namespace drumfield {

// The battle cells of a world in the order a player reaches them: the
// always-open cells first, then outward by the fewest victories needed,
// ties in the order of the world file. Cells no path reaches come last.
class CampaignPath {
 public:
  struct Step {
    const WorldCellData* cell = nullptr;
    // Victories needed before this cell opens; -1 when no path reaches it.
    int distance = -1;
    // The cells won on the way, in order, this one left out.
    std::vector<const WorldCellData*> before;
  };

  explicit CampaignPath(const WorldData& world);

  const std::vector<Step>& Steps() const { return steps_; }
  const Step* Find(engine::Int2 grid) const;

 private:
  std::vector<Step> steps_;
};

// The decks a simulated player brings.
class SimulatedDecks {
 public:
  // A new profile's decks and levels.
  static SimulatedDeck NewProfile();
  // The decks of a player who won `step.before` and took each reward: new
  // cards join the deck, the strongest units for their mana lead it, and every gold piece
  // and card goes into upgrades the card screens would sell, cheapest first.
  // Chests are left shut: what they hold is drawn at random.
  static SimulatedDeck Progression(const CampaignPath::Step& step);
  // The decks of a saved profile; absent (with `error` set) when the file
  // cannot be read: not a regular file, larger than a profile may be, or
  // without a readable card collection.
  static std::optional<SimulatedDeck> FromProfileFile(const std::string& path, std::string& error);
  // The decks of a profile's text; `name` says where it came from in `error`.
  static std::optional<SimulatedDeck> FromProfileText(const std::string& text, const std::string& name,
                                                      std::string& error);
};

}  // namespace drumfield

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/campaign/world_data.h"
#include "src/simulation/simulated_battle.h"

namespace drumfield {

struct UnitsData;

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

  // The far cells are those this share of the longest way out or further.
  static constexpr double kFarShare = 0.75;

  explicit CampaignPath(const WorldData& world);

  const std::vector<Step>& Steps() const { return steps_; }
  const Step* Find(engine::Int2 grid) const;
  // The most victories any reachable cell needs.
  int MaxDistance() const { return maxDistance_; }
  // On the last stretch of the world: where growing stronger must show.
  bool IsFar(const Step& step) const;
  // One of the world's farthest cells: its far end.
  bool IsFarEnd(const Step& step) const { return step.distance >= 0 && step.distance == maxDistance_; }

 private:
  std::vector<Step> steps_;
  int maxDistance_ = 0;
};

// The decks a simulated player brings.
class SimulatedDecks {
 public:
  // A new profile's decks and levels.
  static SimulatedDeck NewProfile();
  // The decks and levels of a card collection.
  static SimulatedDeck Of(const UnitsData& cards);
  // The decks of a saved profile; absent (with `error` set) when the file
  // cannot be read: not a regular file, larger than a profile may be, or
  // without a readable card collection.
  static std::optional<SimulatedDeck> FromProfileFile(const std::string& path, std::string& error);
  // The decks of a profile's text; `name` says where it came from in `error`.
  static std::optional<SimulatedDeck> FromProfileText(const std::string& text, const std::string& name,
                                                      std::string& error);
};

}  // namespace drumfield

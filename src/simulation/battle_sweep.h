#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/simulation/simulated_battle.h"

namespace drumfield {

class LocationData;
class FieldPieces;
struct WorldCellData;

// Watches a battle frame by frame for the longest stretch in which nothing
// moves: no unit walks or fights, so the screen shows a frozen field.
class StillnessWatch {
 public:
  // Looks at the battle as it stands after a frame that ended at `seconds`.
  void Observe(const LocationData& location, float seconds);
  // The longest still stretch so far, in seconds of battle.
  float Longest() const { return longest_; }

 private:
  float stillSince_ = 0;
  float longest_ = 0;
  bool still_ = false;
};

// What a sweep of many battles came to.
struct SweepFigures {
  int battles = 0;
  // Battles still running when the sweep's time limit came.
  int unfinished = 0;
  int won = 0;
  float longestSeconds = 0;
  float longestStill = 0;
  // Which battle ran longest and which stood still longest, for a reader to replay.
  std::string longestBattle;
  std::string stillestBattle;

  // One line: battles, wins, unfinished, longest time, longest still stretch.
  std::string Summary() const;
};

// Plays battles to check that they keep going: each one to its end or to
// `maxSeconds`, with `play` acting before every frame as a player would.
class BattleSweep {
 public:
  using Player = std::function<void(SimulatedBattle& battle)>;

  explicit BattleSweep(float maxSeconds) : maxSeconds_(maxSeconds) {}

  // Plays one battle and adds it to the figures under `name`.
  void Play(const SimulatedCell& cell, const SimulatedDeck& deck, uint64_t seed, const Player& play,
            const std::string& name);
  const SweepFigures& Figures() const { return figures_; }

  // The simulator's battle of a world's cell, its field pieces read into `pieces`.
  static SimulatedCell CellOf(const WorldCellData& cell, FieldPieces& pieces);
  // A player who drags one card of `card` onto the front row's middle once
  // `atSeconds` have passed, and nothing else.
  static Player OneDrag(ResourceId card, float atSeconds);

 private:
  float maxSeconds_;
  SweepFigures figures_;
};

}  // namespace drumfield

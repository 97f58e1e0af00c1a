/*
 * Runs simulated battles one after another and gathers their figures. Play lets the player act,
 * steps the battle and shows the result to a StillnessWatch, until the battle ends or the time
 * limit comes; then it folds the outcome into the shared totals. CellOf and OneDrag prepare the
 * cell and a simple player for it.
 */
#include "src/simulation/battle_sweep.h"

#include <cstdio>

#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/campaign/world_data.h"
#include "src/battle_view/field_pieces.h"

namespace drumfield {

void StillnessWatch::Observe(const LocationData& location, float seconds) {
  bool moving = false;
  for (const UnitData* unit : location.units) {
    // One walking or attacking unit is enough to count as movement; a field with no units counts
    // as still.
    if (unit->state == UnitState::Move || unit->state == UnitState::Attack) {
      moving = true;
      break;
    }
  }
  if (moving) {
    still_ = false;
    return;
  }
  // A stretch is timed from the end of its first still frame. Still frames ending at 10.0, 10.5
  // and 12.0 s make a stretch of 2.0 s; movement ends it, but the longest is kept.
  if (!still_) {
    still_ = true;
    stillSince_ = seconds;
  }
  if (seconds - stillSince_ > longest_) longest_ = seconds - stillSince_;
}

std::string SweepFigures::Summary() const {
  // A line over 255 characters, as long battle names can make it, is cut short rather than
  // overrunning the buffer.
  char line[256];
  std::snprintf(line, sizeof line, "%d battles, %d won, %d unfinished, longest %.1f s (%s), longest still %.1f s (%s)",
                battles, won, unfinished, double(longestSeconds), longestBattle.c_str(), double(longestStill),
                stillestBattle.c_str());
  return line;
}

void BattleSweep::Play(const SimulatedCell& cell, const SimulatedDeck& deck, uint64_t seed, const Player& play,
                       const std::string& name) {
  SimulatedBattle battle(cell, deck, seed);
  StillnessWatch watch;
  // Time is checked before the step, so the last frame may end slightly past the limit.
  while (!battle.IsOver() && battle.Seconds() < maxSeconds_) {
    // An empty player is allowed: the battle then runs with no cards played from here.
    if (play) play(battle);
    battle.Step();
    watch.Observe(battle.Location(), battle.Seconds());
  }
  ++figures_.battles;
  // A battle that ended by its own timeout counts as unfinished too, besides one stopped by the
  // sweep's limit.
  if (!battle.IsOver() || battle.Outcome().timedOut) ++figures_.unfinished;
  if (battle.IsOver() && battle.Outcome().won) ++figures_.won;
  // The comparison is strict, so on a tie the earlier battle keeps its name here.
  if (battle.Seconds() > figures_.longestSeconds) {
    figures_.longestSeconds = battle.Seconds();
    figures_.longestBattle = name;
  }
  if (watch.Longest() > figures_.longestStill) {
    figures_.longestStill = watch.Longest();
    figures_.stillestBattle = name;
  }
}

SimulatedCell BattleSweep::CellOf(const WorldCellData& cell, FieldPieces& pieces) {
  SimulatedCell battle;
  battle.enemies = cell.enemies;
  battle.totalPieces = cell.totalChunks;
  battle.pieceNames = cell.chunks;
  battle.pieces = pieces.LoadAll(cell.chunks);
  battle.lessons = cell.lastEnemyStandsUntil;
  return battle;
}

BattleSweep::Player BattleSweep::OneDrag(ResourceId card, float atSeconds) {
  return [card, atSeconds](SimulatedBattle& battle) {
    // Until a card counts as played, the drag is tried again on later frames.
    if (battle.Seconds() < atSeconds || battle.Outcome().cardsPlayed > 0) return;
    for (size_t i = 0; i < battle.Hand().size(); ++i) {
      if (battle.Hand()[i].id == card) battle.Play(i, {0, battle.Location().battleFront});
    }
  };
}

}  // namespace drumfield

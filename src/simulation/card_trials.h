#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/battle/world_id.h"
#include "src/economy/resource_id.h"
#include "src/simulation/simulated_battle.h"

namespace drumfield {

// What a card brought for its mana in the trials at one level.
struct CardTrialResult {
  int level = 0;
  // Enemy health removed per mana point paid for the card, beyond what the
  // leader (and a spell's escort) removes without it; its 95 % interval.
  double value = 0;
  double low = 0;
  double high = 0;
  double winRate = 0;
};

// One card of the catalogue and its trials.
struct CardValue {
  ResourceId card = ResourceId::None;
  double manaPrice = 0;
  WorldId unlockWorld = WorldId::None;
  bool spell = false;
  std::vector<CardTrialResult> levels;
  // A card of its kind that costs less mana and brought more for each mana
  // point at `lostAtLevel` (both intervals apart): playing this one is a
  // strict loss. None when there is no such card.
  ResourceId beatenBy = ResourceId::None;
  int lostAtLevel = 0;

  bool IsStrictLoss() const { return beatenBy != ResourceId::None; }
};

// Measures every card the player can play by what it does for its mana: the
// card alone in the hand beside the leader, played by the greedy bot in a
// reference battle against a mixed pack at the card's level, again and again.
// A spell works on the units beside it, so it is tried beside an escort of
// Peasants of its level and measured against the escort alone. Unit cards are
// compared with unit cards and spells with spells: a card is a strict loss
// when one of its kind that costs less brings more for every mana point.
// Leaders are never paid for and are not tried.
class CardTrials {
 public:
  static constexpr std::array<int, 2> kLevels{1, 5};
  // The reference pack: fragile beasts, sturdy grunts and archers behind
  // them, so no single breakpoint of health or damage decides a trial.
  struct ReferenceEnemy {
    ResourceId unit;
    int count;
  };
  static constexpr std::array<ReferenceEnemy, 3> kReferencePack{
      {{ResourceId::Spider, 10}, {ResourceId::Goblin, 10}, {ResourceId::Archer, 5}}};
  static constexpr int kReferencePieces = 2;
  // What the spells are tried beside.
  static constexpr ResourceId kSpellEscort = ResourceId::Peasant;

  // The trials' battle at `level` on the given field pieces.
  static SimulatedCell ReferenceCell(const std::vector<const FieldPiece*>& pieces, int level);
  // The cards tried: the player's units that are not leaders, then the spells.
  static std::vector<ResourceId> TriedCards();
  // Every card at every level of kLevels, `runs` battles each.
  static std::vector<CardValue> Measure(const std::vector<const FieldPiece*>& pieces, int runs, int threads,
                                        uint64_t seed);
  // Marks the strict losses among measured cards.
  static void JudgeStrictLosses(std::vector<CardValue>& cards);
};

}  // namespace drumfield

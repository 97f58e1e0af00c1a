#pragma once
#include <optional>

#include "engine/core/math.h"
#include "src/economy/resource_id.h"

namespace drumfield {

class BattleCore;

// The nudge of a player's first battles: while the mana is full and nothing
// has been played for a while, a hand sweeps the cheapest card that can be
// played now to a good cell for it. These are its rules, asked of the battle
// core alone, so the battle scene's nudge and the simulator's hint-following
// bot agree; the idle clock belongs to whoever asks, as only they know
// which of the battle's time the player saw.
class BattleNudge {
 public:
  // Seconds without a play, with full mana, before the nudge shows.
  static constexpr float kIdleSeconds = 6;
  // The player's first battles that have it.
  static constexpr int kBattlesNudged = 3;
  // Spells are offered only for an enemy this close to the front: the part of the field on screen.
  static constexpr int kSpellReachRows = 8;

  struct Suggestion {
    ResourceId card = ResourceId::None;
    engine::Int2 cell{0, 0};
  };

  // Whether the nudge is due after `idleSeconds` without a play.
  static bool Due(const BattleCore& core, float idleSeconds);
  // The cheapest card that can be played now and where: a unit on the front
  // row in the column of the enemy nearest to it (or just ahead of the
  // leader with no enemy on the field), a spell on the nearest unit it takes
  // while an enemy is in sight.
  static std::optional<Suggestion> Suggest(const BattleCore& core);
};

}  // namespace drumfield

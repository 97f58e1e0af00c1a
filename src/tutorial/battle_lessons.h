#pragma once
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "src/economy/resource_id.h"

namespace drumfield {

class BattleCore;

// The four lessons of the first battle, each a card the player is asked to drag.
enum class Lesson { Peasant, Archer, Meteor, Shield };

// When each lesson of the first battle is due and where its hand points,
// asked of the battle core alone: the battle's hint steps and the
// simulator's hint-following bot read these same rules. A lesson waits only
// for what the player's own plays bring about or for what every battle
// brings sooner or later (an enemy within the meteor's reach), never for a
// kill, and it counts this battle's plays, so a retry teaches again.
class BattleLessons {
 public:
  static constexpr Lesson kAll[] = {Lesson::Peasant, Lesson::Archer, Lesson::Meteor, Lesson::Shield};
  // The meteor is offered once the leader's target stands this close to the front.
  static constexpr int kMeteorReachRows = 7;

  static ResourceId Card(Lesson lesson);
  // The name its hint is reported under, and the name a cell's data waits for.
  static const char* Name(Lesson lesson);
  static std::optional<Lesson> Named(std::string_view name);
  // Whether its hint may show now; `rested`: the previous hint went away
  // long enough ago. Every lesson asks for a card the player can afford.
  static bool Due(Lesson lesson, const BattleCore& core, bool rested);
  // The cell its hand sweeps to; none when there is nothing to point at.
  static std::optional<engine::Int2> Target(Lesson lesson, const BattleCore& core);
};

}  // namespace drumfield

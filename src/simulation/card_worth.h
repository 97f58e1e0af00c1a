#pragma once
#include "src/economy/resource_id.h"

namespace drumfield {

// How the simulator's players judge a card before they play it: a unit's
// health times its damage per blow at its level, per mana point. Mana is
// what runs out first in a battle, so this is what the greedy bot plays
// first and what the progressing player keeps in its deck. 0 for an id
// without a definition.
double UnitWorthForMana(ResourceId unit, int level);

// A leader is never paid for: it stands on the field from the start, at the
// battle's leader level whatever its card's, so it is judged by its health
// times its damage there.
double LeaderWorth(ResourceId leader);

}  // namespace drumfield

#pragma once
#include "src/battle/unit_config.h"

namespace drumfield {

// The built-in definitions of every unit and spell, spells first, in
// catalogue order. The spells read the buffs' formulas, so the buff library
// must be built before this is called.
UnitConfigTable BuildUnitCatalogue();

}  // namespace drumfield

#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// What a unit is doing between two decisions.
DRUMFIELD_ENUM_CLASS(UnitState, int32_t, None, Idle, Move, Attack)

}  // namespace drumfield

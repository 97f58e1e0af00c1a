#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// What a unit is doing between two decisions.
enum class UnitState : int32_t {
  None = 0,
  Idle = 1,
  Move = 2,
  Attack = 3,
};

DRUMFIELD_ENUM(UnitState, None, Idle, Move, Attack)

}  // namespace drumfield

#pragma once
#include <functional>

#include "engine/core/math.h"

namespace drumfield {

class UnitData;

// What a unit goes for: a unit, or only a place when `target` is none.
struct TargetData {
  bool active = false;
  UnitData* target = nullptr;
  engine::Int2 position{0, 0};
  // The step direction toward the target when it was chosen.
  engine::Int2 direction{0, 0};
};

using FilterUnitData = std::function<bool(const UnitData&)>;

}  // namespace drumfield

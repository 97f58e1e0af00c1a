#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "src/battle/unit_enums.h"
#include "src/battle/world_event.h"
#include "src/economy/resources_formula.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

// The static description of one buff. The handlers are code: they are not
// written to documents and are taken from the buff library by id after a read.
struct BuffConfig {
  // Effect object shown on a holder, loaded as "Buffs/" + effect; none: no object.
  std::optional<std::string> effect;
  // Stats the buff adds at its level, evaluated without rounding.
  ResourcesFormula<StatId> stats;
  // Runs on every event sent by a holder.
  WorldEventHandler sender = [](WorldEvent&) {};
  // Runs on every event received by a holder, before the event takes effect.
  WorldEventHandler receiver = [](WorldEvent&) {};
  // Tint of a holder.
  engine::Rgba unitColor{0, 0, 0, 0};

  DRUMFIELD_RECORD(BuffConfig, void, effect, stats, unitColor)
};

}  // namespace drumfield

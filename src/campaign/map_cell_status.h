#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Wavy is a display state of the map scene; the discovery map stores only
// None (hidden), Opened (can be attacked) and Owned (conquered).
enum class MapCellStatus : int32_t {
  None = 0,
  Opened = 1,
  Owned = 2,
  Wavy = 3,
};

DRUMFIELD_ENUM(MapCellStatus, None, Opened, Owned, Wavy)

}  // namespace drumfield

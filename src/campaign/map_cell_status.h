#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Wavy is a display state of the map scene; the discovery map stores only
// None (hidden), Opened (can be attacked) and Owned (conquered).
DRUMFIELD_ENUM_CLASS(MapCellStatus, int32_t, None, Opened, Owned, Wavy)

}  // namespace drumfield

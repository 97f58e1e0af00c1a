#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Saved by number in documents; keys of buff tables are saved by name.
DRUMFIELD_ENUM_CLASS(BuffId, int32_t, None, Shield, Freeze, Rage)

}  // namespace drumfield

#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Saved by number in documents; keys of buff tables are saved by name.
enum class BuffId : int32_t {
  None = 0,
  Shield = 1,
  Freeze = 2,
  Rage = 3,
};

DRUMFIELD_ENUM(BuffId, None, Shield, Freeze, Rage)

}  // namespace drumfield

#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The story cutscenes; saved by number, and by name as table keys.
enum class CutsceneId : int32_t {
  None = 0,
  Intro = 1,
  AfterFirstBattle = 2,
  Foresters = 3,
};

DRUMFIELD_ENUM(CutsceneId, None, Intro, AfterFirstBattle, Foresters)

}  // namespace drumfield

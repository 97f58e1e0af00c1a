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
  // The stories told when the player arrives in a new world.
  Deserts = 4,
  HellWorld = 5,
};

DRUMFIELD_ENUM(CutsceneId, None, Intro, AfterFirstBattle, Foresters, Deserts, HellWorld)

}  // namespace drumfield

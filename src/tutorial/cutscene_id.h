#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The story cutscenes; saved by number, and by name as table keys.
// Deserts and HellWorld: the stories told when the player arrives in a new world.
DRUMFIELD_ENUM_CLASS(CutsceneId, int32_t, None, Intro, AfterFirstBattle, Foresters, Deserts, HellWorld)

}  // namespace drumfield

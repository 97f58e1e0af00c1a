#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The campaign's worlds. Units name the world that unlocks them, so the id
// stands with the battle, below the campaign. A world's name picks its map
// content ("Worlds/" + name), its title key ("world." + name) and its
// picture ("chapters/" + name).
enum class WorldId : int32_t {
  None = 0,
  Grimwald = 1,
  IceWorld = 2,
  Deserts = 3,
  HellWorld = 4,
  Den = 5,
  Bastion = 6,
  Tower = 7,
  Grave = 8,
  Shell = 9,
};

DRUMFIELD_ENUM(WorldId, None, Grimwald, IceWorld, Deserts, HellWorld, Den, Bastion, Tower, Grave, Shell)

}  // namespace drumfield

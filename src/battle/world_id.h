#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The campaign's worlds. Units name the world that unlocks them, so the id
// stands with the battle, below the campaign. A world's name picks its map
// content ("Worlds/" + name), its title key ("world." + name) and its
// picture ("chapters/" + name).
DRUMFIELD_ENUM_CLASS(WorldId, int32_t,
    None, Grimwald, IceWorld, Deserts, HellWorld, Den, Bastion, Tower, Grave, Shell)

}  // namespace drumfield

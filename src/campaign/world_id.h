#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// A world's name picks its map content ("Worlds/" + name), its title key
// ("world." + name) and its picture ("chapters/" + name).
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

// Wavy is a display state of the map scene; the discovery map stores only
// None (hidden), Opened (can be attacked) and Owned (conquered).
enum class MapCellStatus : int32_t {
  None = 0,
  Opened = 1,
  Owned = 2,
  Wavy = 3,
};

DRUMFIELD_ENUM(WorldId, None, Grimwald, IceWorld, Deserts, HellWorld, Den, Bastion, Tower, Grave, Shell)

DRUMFIELD_ENUM(MapCellStatus, None, Opened, Owned, Wavy)

}  // namespace drumfield

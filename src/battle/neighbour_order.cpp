/*
 * Converts the eight neighbour steps between list form and one packed word; the constructor ORs
 * bytes in, relying on packed_ starting at zero.
 */
#include "src/battle/neighbour_order.h"

#include "src/battle/grid_space.h"

namespace drumfield {

NeighbourOrder::NeighbourOrder(const std::array<engine::Int2, kCount>& dirs) {
  for (size_t p = 0; p < kCount; ++p) packed_ |= uint64_t{DirIndex(dirs[p])} << (8 * p);
}

void NeighbourOrder::WriteTo(std::array<engine::Int2, kCount>& dirs) const {
  for (size_t p = 0; p < kCount; ++p) dirs[p] = GridSpace::kDirections[At(p)];
}

}  // namespace drumfield

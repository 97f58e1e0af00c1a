/*
 * Converts between grid cells and world points, choosing a point's cell by its place within a row
 * band.
 */
#include "src/campaign/level_map_grid.h"

#include <cmath>
#include <cstdlib>

namespace drumfield {

engine::Vec3 LevelMapGrid::CellToWorld(engine::Int2 pos) {
  const float height = dy * float(pos.y);
  return {dx * float(pos.x), height, height};
}

engine::Int2 LevelMapGrid::WorldToCell(engine::Vec3 pos) {
  const int a = int(std::floor(pos.x / dx));
  const int b = int(std::floor(pos.y / dy));
  // 1 when a + b is odd; adding it restores the even sum of real cells. Point (1.5, 0.3) gives a =
  // 1, b = 0, so cell (2, 0).
  const int c = (std::abs(a) + std::abs(b)) % 2;
  const float py = pos.y - dy * float(b);
  if (py < hdx) return {a + c, b};
  if (py > dy - hdx) return {a + 1 - c, b + 1};
  // The middle band is split along the hexagon's slanted edge.
  const float px = (pos.x - dx * float(a)) / dx;
  const float t = (py - hdx) / ccy;
  // For an odd sum the edge slants the other way, so px is mirrored.
  const float s = c == 0 ? px : 1 - px;
  if (t + s > 1) return {a + 1 - c, b + 1};
  return {a + c, b};
}

}  // namespace drumfield

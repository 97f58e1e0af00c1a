#pragma once
#include "engine/core/math.h"

namespace drumfield {

// The level map's hexagonal layout. Cells use doubled-column coordinates
// (x + y even): the six neighbours are (±2, 0), (±1, ±1). Cells are
// pointy-topped; a cell's centre lies at (dx·x, dy·y) and its depth equals
// its height, so rows further up are drawn further back:
//
//     (-1,1)   (1,1)   (3,1)        row 1, centres dy higher
//  (-2,0)   (0,0)   (2,0)           row 0, centres 2·dx apart
//
struct LevelMapGrid {
  // Horizontal distance from a cell to its diagonal neighbour.
  static constexpr float dx = 1.28f;
  // Vertical distance between rows.
  static constexpr float dy = 1.92f;
  // Lower part of a row band that belongs wholly to that row.
  static constexpr float hdx = 0.64f;
  // Middle part of a row band, split diagonally between two rows.
  static constexpr float ccy = 0.64f;
  // A cell's picture stands this far above its grid point, so a tap is
  // moved down by as much before it is turned into a cell.
  static constexpr float kPictureLift = 1.3f;

  static engine::Vec3 CellToWorld(engine::Int2 pos);
  // The cell whose hexagon holds the point (x and y of pos).
  static engine::Int2 WorldToCell(engine::Vec3 pos);
};

}  // namespace drumfield

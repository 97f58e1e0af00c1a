#pragma once
#include <array>

#include "engine/core/math.h"
#include "src/framework/core/rounding.h"

namespace drumfield {

// How the battle's cells lie in the scene: cell (x, y) stands at scene point
// (x, 0, y) on the ground, and a cell's neighbours are the eight steps around it.
struct GridSpace {
  // The eight neighbour steps: the four straight ones, then the diagonals.
  static constexpr std::array<engine::Int2, 8> kDirections{
      {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

  static constexpr engine::Vec3 CellToWorld(engine::Int2 cell) { return {float(cell.x), 0, float(cell.y)}; }
  // A point between cells, such as a unit sliding from one to the next.
  static constexpr engine::Vec3 FloatCellToWorld(engine::Vec2 cell) { return {cell.x, 0, cell.y}; }
  // The cell under a scene point; halves go to the even cell, so a point
  // exactly between two cells always lands on the same one.
  static engine::Int2 WorldToCell(engine::Vec3 pos) {
    return {int(RoundHalfToEven(pos.x)), int(RoundHalfToEven(pos.z))};
  }
};

}  // namespace drumfield

#pragma once
#include <vector>

#include "engine/core/math.h"

namespace drumfield {

// What the battle needs of one field piece: how many rows it covers and
// which of its cells are blocked, relative to the row it starts at. The
// scene's piece templates are read into these (a decor covers its cell and
// half its size around it each way).
struct FieldPiece {
  int height = 0;
  std::vector<engine::Int2> obstacles;
};

}  // namespace drumfield

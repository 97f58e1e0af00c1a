#pragma once
#include "engine/scene/behaviour.h"

namespace drumfield {

// A field piece: the battle controller stacks pieces one after another by
// the number of rows each covers.
class Chunk : public engine::Behaviour {
 public:
  // The field is this many cells wide, x from -kWidth / 2 to kWidth / 2.
  static constexpr int kWidth = 9;

  int height = 0;
};

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/math.h"

namespace drumfield {

// A floating number: what it says, how long it has shown, the cell it rises
// from and its colour.
struct StatflyModel {
  std::string text;
  float time = 0;
  engine::Int2 position{0, 0};
  engine::Rgba color = engine::Rgba::White();
};

}  // namespace drumfield

#pragma once
#include "engine/core/math.h"

namespace engine {

// Where a game screen of limited shape sits in a window: as large as fits,
// centred, with bars on the two sides (a window too wide) or above and below
// (a window too tall). Shapes are width / height; a limit of 0 is none.
struct Letterbox {
  float narrowest = 0;
  float widest = 0;

  bool IsOff() const { return narrowest <= 0 && widest <= 0; }
  // The game screen's top-left corner and size in window pixels.
  void Fit(Int2 window, Int2& origin, Int2& size) const;
};

}  // namespace engine

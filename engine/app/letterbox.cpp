/*
 * Finds the game screen's rectangle by shrinking one side of the window to the limit it breaks and
 * halving the leftover into bars.
 */
#include "engine/app/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Letterbox::Fit(Int2 window, Int2& origin, Int2& size) const {
  origin = {0, 0};
  size = {std::max(window.x, 0), std::max(window.y, 0)};
  if (IsOff() || size.x <= 0 || size.y <= 0) return;
  const float shape = float(size.x) / float(size.y);
  if (widest > 0 && shape > widest) {
    // With widest 1.5, a 1000x500 window gives 750x500 at origin (125, 0).
    size.x = std::max(1, int(std::lround(float(size.y) * widest)));
  } else if (narrowest > 0 && shape < narrowest) {
    size.y = std::max(1, int(std::lround(float(size.x) / narrowest)));
  }
  origin = {(window.x - size.x) / 2, (window.y - size.y) / 2};
}

}  // namespace engine

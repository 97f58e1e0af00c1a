#pragma once
#include "engine/render/draw_list.h"

namespace engine {

// The world pass: for each enabled camera in depth order, every enabled
// world drawable (sprite renderers, particle bursts) on a layer the camera
// sees, sorted by layer, order in layer, then depth (farther first).
// The first camera's background colour fills the frame.
class WorldRenderer {
 public:
  static constexpr const char* kPassName = "world";
  // Registers the pass in the running game; cameras call it when they are enabled.
  static void EnsureRegistered();
  static void Build(DrawList& list);
};

}  // namespace engine

#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// The passes that fill a frame's draw list, lowest order first (equal orders
// in registration order). The world pass (cameras and sprite renderers) is
// registered by the engine at order kWorld; engine/ui registers its canvases
// at kUi and above. Backends call BuildFrame once per frame and draw the
// result; tests and benchmarks call it directly with no backend at all.
class RenderPasses {
 public:
  using Pass = std::function<void(DrawList&)>;
  static constexpr int kWorld = 0;
  static constexpr int kUi = 100;
  static constexpr int kOverlay = 1000;

  // Returns a handle for Unregister. Registering an existing name replaces it.
  static int Register(const std::string& name, int order, Pass pass);
  static void Unregister(int handle);
  static void Unregister(const std::string& name);
  static void BuildFrame(DrawList& list, Int2 screenSize);
};

}  // namespace engine

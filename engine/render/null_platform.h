#pragma once
#include "engine/app/platform.h"
#include "engine/render/draw_list.h"

namespace engine {

// The test backend: builds each frame's draw list from the render passes and
// keeps it for inspection; draws no pixels.
class NullPlatform : public Platform {
 public:
  void Render() override;
  const DrawList& lastFrame() const { return frame_; }
  int framesRendered() const { return frames_; }

 private:
  DrawList frame_;
  int frames_ = 0;
};

}  // namespace engine

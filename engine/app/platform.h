#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {

// What the frame loop needs from a window system. The null platform does
// nothing (unit tests); rendering backends draw the scene graph.
class Platform {
 public:
  virtual ~Platform() = default;
  // Feeds the input snapshot and the application's lifecycle events.
  virtual void PollEvents() {}
  virtual void Render() {}
  // Writes the last rendered frame as PNG; false when there is nothing to save.
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
  virtual Int2 WindowSize() const { return size_; }
  virtual void SetWindowSize(Int2 size) { size_ = size; }
  virtual bool IsHeadless() const { return true; }
  // Sleeps what is left of a frame at `targetFrameRate` (windowed runs).
  virtual void PaceFrame(int /*targetFrameRate*/) {}

 protected:
  Int2 size_{540, 960};
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/app/letterbox.h"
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
  // The pixels of the next rendered frame will be read (a screenshot is due
  // after it). Platforms that draw only on demand draw that frame at once.
  virtual void WantPicture() {}
  // Writes the last rendered frame as PNG; false when there is nothing to
  // save or it cannot be written (the platform logs why).
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
  // The game's screen in pixels: the whole window, or under a letterbox the
  // part of the window the game draws in. Layout, cameras and the pointer
  // all work in this screen.
  virtual Int2 WindowSize() const { return size_; }
  virtual void SetWindowSize(Int2 size) { SetOutputSize(size); }
  // The whole window, bars included.
  Int2 OutputSize() const { return output_; }
  // The game screen's top-left corner in the window.
  Int2 ScreenOrigin() const { return origin_; }
  // Keeps the game screen within these shapes (width / height); a window of
  // another shape shows bars. Off by default: the screen is the window.
  void SetLetterbox(Letterbox letterbox) {
    letterbox_ = letterbox;
    SetOutputSize(output_);
  }
  const Letterbox& letterbox() const { return letterbox_; }
  // A point in window pixels in the game's screen.
  Vec2 WindowToScreen(Vec2 p) const { return {p.x - float(origin_.x), p.y - float(origin_.y)}; }
  virtual bool IsHeadless() const { return true; }
  // Sleeps what is left of a frame at `targetFrameRate` (windowed runs).
  virtual void PaceFrame(int /*targetFrameRate*/) {}

 protected:
  // A new window size: the game screen follows through the letterbox.
  void SetOutputSize(Int2 size) {
    output_ = size;
    letterbox_.Fit(size, origin_, size_);
    // Without a letterbox the screen is the window exactly, odd sizes too.
    if (letterbox_.IsOff()) size_ = size;
  }

  Int2 size_{540, 960};
  Int2 output_{540, 960};
  Int2 origin_{0, 0};
  Letterbox letterbox_;
};

}  // namespace engine

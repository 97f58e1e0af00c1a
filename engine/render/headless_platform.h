#pragma once
#include <cstdint>

#include "engine/app/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface_renderer.h"

namespace engine {

// Renders in software into a memory surface, so screenshots work with no
// display. Every frame is laid out (its draw list is built, which also lays
// out the canvases the pointer hits), but its pixels are drawn only when
// something looks at them: a frame announced by WantPicture, or the last
// frame when a screenshot or a pixel is asked for later. Input comes from
// scripts only.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Int2 size = {540, 960});
  void Render() override;
  void WantPicture() override { pictureWanted_ = true; }
  bool SaveScreenshot(const std::string& path) override;
  void SetWindowSize(Int2 size) override;
  bool IsHeadless() const override { return true; }

  const DrawList& lastFrame() const { return frame_; }
  // The last frame's pixels, drawn now if they were skipped.
  const SurfaceRenderer& surface() const;
  // Frames whose pixels were drawn so far (each at most once).
  int64_t drawnFrames() const { return drawnFrames_; }

 private:
  void DrawPendingFrame() const;

  DrawList frame_;
  mutable SurfaceRenderer surface_;
  mutable bool framePending_ = false;
  mutable int64_t drawnFrames_ = 0;
  bool pictureWanted_ = false;
};

}  // namespace engine

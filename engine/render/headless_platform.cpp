/*
 * Splits a frame in two steps: Render builds the draw list at once, while rasterising waits until
 * Render, surface() or SaveScreenshot reaches DrawPendingFrame. framePending_ lets each built list
 * reach the surface at most once.
 */
#include "engine/render/headless_platform.h"

#include "engine/render/render_passes.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Int2 size) { SetWindowSize(size); }

void HeadlessPlatform::SetWindowSize(Int2 size) {
  SetOutputSize({std::max(size.x, 0), std::max(size.y, 0)});
  surface_.Resize(output_);
}

void HeadlessPlatform::Render() {
  RenderPasses::BuildFrame(frame_, size_);
  framePending_ = true;
  if (pictureWanted_) DrawPendingFrame();
  pictureWanted_ = false;
}

void HeadlessPlatform::DrawPendingFrame() const {
  if (!framePending_) return;
  // Cleared before drawing, so a frame the surface refuses (such as one of zero size) is neither
  // retried nor counted.
  framePending_ = false;
  if (surface_.Draw(frame_, origin_)) ++drawnFrames_;
}

const SurfaceRenderer& HeadlessPlatform::surface() const {
  DrawPendingFrame();
  return surface_;
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path) {
  DrawPendingFrame();
  return surface_.SavePng(path);
}

}  // namespace engine

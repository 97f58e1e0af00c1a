#pragma once
#include "engine/app/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface_renderer.h"

namespace engine {

// Renders every frame in software into a memory surface, so screenshots work
// with no display. Input comes from scripts only.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Int2 size = {540, 960});
  void Render() override;
  bool SaveScreenshot(const std::string& path) override;
  void SetWindowSize(Int2 size) override;
  bool IsHeadless() const override { return true; }

  const DrawList& lastFrame() const { return frame_; }
  const SurfaceRenderer& surface() const { return surface_; }

 private:
  DrawList frame_;
  SurfaceRenderer surface_;
};

}  // namespace engine

#include "engine/render/headless_platform.h"

#include "engine/render/render_passes.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Int2 size) { SetWindowSize(size); }

void HeadlessPlatform::SetWindowSize(Int2 size) {
  size_ = {std::max(size.x, 0), std::max(size.y, 0)};
  surface_.Resize(size_);
}

void HeadlessPlatform::Render() {
  RenderPasses::BuildFrame(frame_, size_);
  surface_.Draw(frame_);
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path) { return surface_.SavePng(path); }

}  // namespace engine

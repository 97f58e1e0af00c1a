/*
 * Builds each frame's list at the window size and counts it.
 */
#include "engine/render/null_platform.h"

#include "engine/render/render_passes.h"

namespace engine {

void NullPlatform::Render() {
  RenderPasses::BuildFrame(frame_, WindowSize());
  ++frames_;
}

}  // namespace engine

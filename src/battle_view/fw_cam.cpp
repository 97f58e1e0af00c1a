/*
 * Sizes the camera once, in Start, from the window's shape at that moment.
 */
#include "src/battle_view/fw_cam.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/render/camera_follow.h"
#include "engine/scene/node.h"

namespace drumfield {

float FWCam::OrthographicSizeFor(engine::Int2 screen, float fullWidthUnits) {
  // A zero width counts as 1 to avoid dividing by zero. With 1080x1920 and 5 units: 1920 / 1080 *
  // 5 * 0.5 = 4.44.
  const float width = float(std::max(screen.x, 1));
  return float(screen.y) / width * fullWidthUnits * 0.5f;
}

void FWCam::Start() {
  const float size = OrthographicSizeFor(engine::Application::platform().WindowSize(), fullWidthUnits);
  if (auto* rig = GetBehaviour<engine::CameraFollow>()) rig->SetOrthographicSize(size);
}

}  // namespace drumfield

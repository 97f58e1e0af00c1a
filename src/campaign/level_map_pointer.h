#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

enum class PointerState { None = 0, Down = 1, Up = 2, Hold = 3 };

// Turns the finger or the mouse into map pans and taps. A press that began
// over the interface never pans; a release within `clickThreshold` pixels of
// its press is a tap on the map.
class LevelMapPointer : public engine::Behaviour, public SingleInstance<LevelMapPointer> {
 public:
  static constexpr float kDefaultClickThreshold = 5;
  // Pixels to the right over which the world-per-pixel scale is measured.
  static constexpr float kScaleProbePixels = 10;


  engine::Plane plane = engine::Plane::Map();
  engine::Weak<engine::Node> target;
  engine::Vec3 startMousePointer;
  engine::Vec3 targetStartPoint;
  engine::Vec3 cameraStart;
  bool panning = false;
  float clickThreshold = kDefaultClickThreshold;
  engine::Vec3 initDiff;
  engine::Weak<engine::Camera> cam;
  PointerState state = PointerState::None;
  engine::Vec3 position;

  void Awake() override;
  void OnDestroy() override;
  // After the frame's routines, like the interface's event system, so a
  // press and release injected in consecutive frames are both seen.
  void LateUpdate() override { Process(); }

  // One frame of pointer handling.
  void Process();
  // Where the camera's ray through the screen point meets the map plane;
  // the origin when it misses.
  engine::Vec3 ScreenToWorldPoint(engine::Vec3 p) const;
  engine::Vec3 GetCameraPosition() const;
  bool IsPointerOverUIElement() const;
  // Taps the map where the pointer is now.
  void ForceClick();

 private:
  void ReadPointer();
  engine::Routine TapAfterInterface(engine::Vec3 worldPoint);
};

}  // namespace drumfield

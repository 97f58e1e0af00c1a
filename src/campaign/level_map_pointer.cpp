#include "src/campaign/level_map_pointer.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "src/campaign/level_map.h"

namespace drumfield {
namespace {

engine::Vec3 Flat(engine::Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

void LevelMapPointer::Awake() { RegisterInstance(); }

void LevelMapPointer::OnDestroy() {
  ReleaseInstance();
}

engine::Vec3 LevelMapPointer::ScreenToWorldPoint(engine::Vec3 p) const {
  const engine::Camera* camera = cam ? cam.Get() : engine::Camera::main();
  if (!camera) return {};
  return camera->ScreenToPlane({p.x, p.y}, plane).value_or(engine::Vec3{});
}

engine::Vec3 LevelMapPointer::GetCameraPosition() const {
  const engine::Camera* camera = cam ? cam.Get() : engine::Camera::main();
  return camera ? camera->node()->WorldPosition() : engine::Vec3{};
}

bool LevelMapPointer::IsPointerOverUIElement() const {
  const auto& touches = engine::Input::touches();
  const engine::Vec2 at = touches.empty() ? engine::Input::mousePosition() : touches.front().position;
  return engine::EventSystem::IsPointerOverUi(at);
}

void LevelMapPointer::ReadPointer() {
  using Phase = engine::Input::TouchPhase;
  const auto& touches = engine::Input::touches();
  if (!touches.empty()) {
    const auto& first = touches.front();
    state = first.phase == Phase::Began ? PointerState::Down
            : first.phase == Phase::Ended ? PointerState::Up
                                          : PointerState::Hold;
    position = Flat(first.position);
  }
  if (engine::Input::GetMouseButton(0)) state = PointerState::Hold;
  if (engine::Input::GetMouseButtonDown(0)) state = PointerState::Down;
  if (engine::Input::GetMouseButtonUp(0)) state = PointerState::Up;
  if (state != PointerState::None && touches.empty()) position = Flat(engine::Input::mousePosition());
}

void LevelMapPointer::Process() {
  state = PointerState::None;
  const bool overUi = IsPointerOverUIElement();
  if (!overUi) ReadPointer();

  const engine::Vec3 probe = position + engine::Vec3{kScaleProbePixels, 0, 0};
  initDiff = (ScreenToWorldPoint(probe) - ScreenToWorldPoint(position)) * (1 / kScaleProbePixels);

  LevelMap* map = LevelMap::Instance();
  switch (state) {
    case PointerState::Hold:
      if (!overUi && panning) {
        if (engine::Node* point = target.Get()) {
          // Screen y grows downwards and world y upwards: the map follows the finger.
          const engine::Vec3 moved = position - startMousePointer;
          const engine::Vec3 shift{moved.x, -moved.y, 0};
          engine::Vec3 to = targetStartPoint - shift * initDiff.Length();
          if (map) to = map->KeepInBounds(to);
          point->transform.localPosition = {to.x, to.y, targetStartPoint.z};
        }
      }
      break;
    case PointerState::Up:
      // A press and release within one frame is a tap that began here.
      if (engine::Input::GetMouseButtonDown(0)) {
        panning = true;
        startMousePointer = position;
      }
      // Only a press that began on the map can end in a tap.
      if (panning && engine::Vec3::Distance(startMousePointer, position) < clickThreshold && map) {
        StartRoutine(TapAfterInterface(ScreenToWorldPoint(position) + map->correctionOffset));
      }
      panning = false;
      break;
    case PointerState::Down:
      panning = true;
      cameraStart = GetCameraPosition();
      if (engine::Node* point = target.Get()) targetStartPoint = point->transform.localPosition;
      startMousePointer = position;
      break;
    case PointerState::None: break;
  }
}

engine::Routine LevelMapPointer::TapAfterInterface(engine::Vec3 worldPoint) {
  // The interface has handled this frame's press and release by the end of
  // the frame, so the battle offer that opens under the finger does not take
  // the same tap for a press of its own start button.
  co_await engine::EndOfFrame();
  if (LevelMap* map = LevelMap::Instance()) map->Clicked(worldPoint);
}

void LevelMapPointer::ForceClick() {
  position = Flat(engine::Input::mousePosition());
  if (LevelMap* map = LevelMap::Instance()) map->Clicked(ScreenToWorldPoint(position) + map->correctionOffset);
}

}  // namespace drumfield

#pragma once
#include <map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/event_system_dispatch.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Routes the pointers of engine::Input (the mouse and every touch) to UI
// elements: enter/exit, down/up/click, and drags (begin, drag, end, drop).
// Each event goes to the top-most element under the pointer among the
// raycast-target graphics on the UI layer (later siblings and later canvases
// draw on top), or to the nearest ancestor that handles it. A press that
// moves `dragThreshold` pixels becomes a drag and no longer clicks.
//
// One event system serves every canvas; the first enabled canvas creates it.
// It reads the input in LateUpdate, after the frame's routines, so a press
// and a release injected by scripts in consecutive frames are both seen.
class EventSystem : public Behaviour {
 public:
  static constexpr float kDefaultDragThreshold = 10;  // window pixels

  float dragThreshold = kDefaultDragThreshold;

  static EventSystem* current();
  // Creates the event system's node in the active scene when there is none.
  static EventSystem* EnsureExists();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Reads engine::Input and dispatches this frame's pointer events.
  void Process();
  // Dispatches one pointer's state; `pressed` and `released` are this
  // frame's edges, `held` whether it is down after them.
  void ProcessPointer(int pointerId, Vec2 position, bool pressed, bool released, bool held);

  // Every element under a window point, top-most first.
  static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
  // Whether any element of the UI is under the point (or under the mouse).
  static bool IsPointerOverUi(Vec2 screenPoint);
  bool IsPointerOverUi(int pointerId = PointerEventData::kMousePointerId) const;

  const PointerEventData* pointer(int pointerId) const;

 private:
  void ProcessPress(PointerEventData& e, Node* target);
  void ProcessRelease(PointerEventData& e, Node* target);
  void ProcessDrag(PointerEventData& e);
  void ProcessHover(PointerEventData& e, Node* target);

  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine

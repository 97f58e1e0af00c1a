/*
 * Turns the state of each pointer into handler calls. In LateUpdate the current system feeds the
 * mouse and then each touch to ProcessPointer, which raycasts once and runs press, hover, drag and
 * release in that order. One PointerEventData per pointer id carries the press, click, drag and
 * entered nodes from frame to frame. Handlers may destroy nodes, so stored nodes are fetched with
 * Get() and checked before use.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The running game's event system: the first one enabled.
struct CurrentEventSystem {
  Weak<EventSystem> system;
};

// Held by the current runtime rather than in a static variable.
Weak<EventSystem>& Current() { return Runtime::Current().Get<CurrentEventSystem>().system; }

// Two presses on the same element this close together count as a double click.
constexpr float kMultiClickSeconds = 0.3f;

// Walks depth first: a node's own graphics are numbered before its children's, so a larger depth
// is nearer the top. An inactive node, a group that lets raycasts through or a mask the point
// misses ends the walk for its whole subtree.
void CollectHits(Node& node, Vec2 screen, Canvas* canvas, int& depth, std::vector<RaycastResult>& out) {
  if (!node.activeSelf()) return;
  if (auto* group = node.GetBehaviour<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts) return;
  auto* rt = node.GetBehaviour<RectTransform>();
  if (auto* mask = node.GetBehaviour<RectMask>(); mask && mask->enabled() && rt && !rt->ContainsScreenPoint(screen)) {
    return;  // nothing inside a mask is hit outside it
  }
  if (rt && node.layer == Layers::UI) {
    for (auto& b : node.behaviours()) {
      auto* g = BehaviourCast<Graphic>(b.get());
      if (!g || !g->enabled() || g->IsBeingDestroyed()) continue;
      // Counted before the raycastTarget test, so graphics that cannot be hit still take a number.
      ++depth;
      if (!g->raycastTarget) continue;
      Vec2 local;
      if (rt->ScreenToLocal(screen, local) && g->HitTest(local)) {
        out.push_back({&node, g, canvas, screen, depth});
      }
    }
  }
  for (auto& child : node.children()) CollectHits(*child, screen, canvas, depth, out);
}

bool IsAncestorOrSelf(const Node* ancestor, const Node* node) {
  for (const Node* n = node; n; n = n->parent()) {
    if (n == ancestor) return true;
  }
  return false;
}

}  // namespace

EventSystem* EventSystem::current() { return Current().Get(); }

EventSystem* EventSystem::EnsureExists() {
  if (EventSystem* es = current()) return es;
  Node* node = Node::Create("EventSystem");
  return node->AddBehaviour<EventSystem>();
}

void EventSystem::OnEnable() {
  if (!current()) Current() = this;
}

void EventSystem::OnDisable() {
  // Only the holder clears the slot, so disabling a second system leaves the current one in place.
  if (current() == this) Current() = nullptr;
}

void EventSystem::LateUpdate() {
  if (current() == this) Process();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> hits;
  // Shared by the canvases, so numbering runs on: if the first canvas ends at 7, the next starts
  // at 8 and its hits sort above.
  int depth = 0;
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    // Hit tests read rectangles, so the layout has to be up to date first.
    canvas->UpdateLayout();
    if (canvas->size().x <= 0 || canvas->size().y <= 0) continue;
    CollectHits(*canvas->node(), screenPoint, canvas, depth, hits);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  return hits;
}

bool EventSystem::IsPointerOverUi(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

// Reads the raycast stored by the last ProcessPointer for this id and casts nothing itself. An
// unknown id counts as not over the UI.
bool EventSystem::IsPointerOverUi(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.currentRaycast.node.Get() != nullptr;
}

// Null for an id not seen yet and for a finger that has lifted, whose record is erased.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
  ProcessPointer(PointerEventData::kMousePointerId, Input::mousePosition(), Input::GetMouseButtonDown(0),
                 Input::GetMouseButtonUp(0), Input::GetMouseButton(0));
  auto touches = Input::touches();  // handlers may feed input while we walk
  for (auto& t : touches) {
    ProcessPointer(t.fingerId, t.position, t.phase == Input::TouchPhase::Began, t.phase == Input::TouchPhase::Ended,
                   t.phase != Input::TouchPhase::Ended);
  }
}

void EventSystem::ProcessPointer(int pointerId, Vec2 position, bool pressed, bool released, bool held) {
  auto [it, isNew] = pointers_.try_emplace(pointerId);
  PointerEventData& e = it->second;
  // A new pointer starts with a zero delta instead of a jump from the default position.
  if (isNew) e.position = position;
  e.pointerId = pointerId;
  e.delta = position - e.position;
  e.position = position;
  bool moved = e.delta.x != 0 || e.delta.y != 0;
  bool mouse = pointerId == PointerEventData::kMousePointerId;
  // A finger with nothing to report needs no raycast. The mouse goes on even when still, since
  // elements can move under it and change what it hovers over.
  if (!mouse && !pressed && !released && !e.pressed && !moved) return;

  auto hits = RaycastAll(position);
  e.currentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  Node* target = e.currentRaycast.node.Get();

  // A press and a release in the same frame both run within this one call, the press first.
  if (pressed) ProcessPress(e, target);
  if (mouse || e.pressed) ProcessHover(e, target);
  if (e.pressed) ProcessDrag(e);
  // The node is fetched again, as the handlers called above may have destroyed the one found
  // earlier.
  if (released && e.pressed) ProcessRelease(e, e.currentRaycast.node.Get());
  if (!held && !mouse) ProcessHover(e, nullptr);  // a lifted finger hovers over nothing
  if (!mouse && !held) pointers_.erase(pointerId);
}

void EventSystem::ProcessPress(PointerEventData& e, Node* target) {
  e.pressed = true;
  e.eligibleForClick = true;
  e.dragging = false;
  // Reset on each press; while it is false, ProcessDrag starts the drag without waiting for the
  // distance.
  e.useDragThreshold = true;
  e.delta = {};
  e.pressPosition = e.position;
  e.pressRaycast = e.currentRaycast;
  // Saved before it is overwritten below, for the double-click test.
  Node* previous = e.pointerClick.Get();
  Node* press = SendUpwards<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  Node* click = FindHandlerNode<PointerClickHandler>(target);
  if (!press) press = click;
  float now = Time::unscaledTime();
  // Mouse presses on one element at 1.0, 1.2 and 1.4 s count 1, 2, 3; another at 1.8 s comes 0.4 s
  // later and starts again at 1.
  e.clickCount = (click && click == previous && now - e.clickTime < kMultiClickSeconds) ? e.clickCount + 1 : 1;
  e.clickTime = now;
  e.pointerPress = press;
  e.pointerClick = click;
  Node* drag = FindHandlerNode<DragHandler>(target);
  e.pointerDrag = drag;
  if (drag) {
    SendToNode<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(e);
    });
  }
}

void EventSystem::ProcessDrag(PointerEventData& e) {
  Node* drag = e.pointerDrag.Get();
  if (!drag) return;
  bool began = false;
  if (!e.dragging) {
    Vec2 d = e.position - e.pressPosition;
    // Measured from the press position, not from the last frame. With a threshold of 10, an offset
    // of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and starts the drag.
    if (e.useDragThreshold && d.Length() < dragThreshold) return;
    e.dragging = true;
    began = true;
    SendToNode<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    // A drag is not a click: the pressed element hears its release now.
    if (Node* press = e.pointerPress.Get(); press && press != drag) {
      // Skipped when one node is both pressed and dragged; it hears its pointer-up from
      // ProcessRelease.
      SendToNode<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      e.pointerPress = nullptr;
    }
    e.eligibleForClick = false;
  }
  // Fetched again in case a handler above destroyed the node. The frame that begins the drag sends
  // OnDrag even with a zero delta.
  if (Node* d = e.pointerDrag.Get(); d && (began || e.delta.x != 0 || e.delta.y != 0)) {
    SendToNode<DragHandler>(d, [&](DragHandler& h) { h.OnDrag(e); });
  }
}

// Sends pointer-up, click, drop and end-drag in that order, and clears the state last so the
// handlers still see it.
void EventSystem::ProcessRelease(PointerEventData& e, Node* target) {
  if (Node* press = e.pointerPress.Get()) {
    SendToNode<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  }
  Node* clickUnder = FindHandlerNode<PointerClickHandler>(target);
  // Both ends resolve upwards to a click handler, so pressing on one child of a button and
  // releasing on another still clicks it.
  if (e.eligibleForClick && clickUnder && e.pointerClick.Get() == clickUnder) {
    SendToNode<PointerClickHandler>(clickUnder, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging) {
    SendUpwards<DropHandler>(target, [&](DropHandler& h) { h.OnDrop(e); });
    if (Node* drag = e.pointerDrag.Get()) {
      SendToNode<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    }
  }
  e.pressed = false;
  e.dragging = false;
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.pointerDrag = nullptr;
}

// Exits run from the old node upwards and enters from the new one upwards, both stopping at the
// common ancestor. Moving from B to C under the same parent exits B and enters C, and the parent
// hears nothing. A null target exits the whole chain.
void EventSystem::ProcessHover(PointerEventData& e, Node* target) {
  Node* old = e.pointerEnter.Get();
  if (old == target) return;
  // The deepest node above both stays entered.
  Node* common = target;
  while (common && !IsAncestorOrSelf(common, old)) common = common->parent();
  if (!old) common = nullptr;
  e.pointerEnter = target;
  for (Node* n = old; n && n != common; n = n->parent()) {
    SendToNode<PointerExitHandler>(n, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
  }
  for (Node* n = target; n && n != common; n = n->parent()) {
    SendToNode<PointerEnterHandler>(n, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
}

}  // namespace engine

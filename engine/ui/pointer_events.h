#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Graphic;
class Canvas;

// One element under a pointer.
struct RaycastResult {
  Weak<Node> node;
  Weak<Graphic> graphic;
  Weak<Canvas> canvas;
  Vec2 screenPosition;
  // Draw position: larger is drawn later, on top.
  int depth = 0;
};

// The state of one pointer (the mouse, or one finger) as the event system
// sees it. Positions are window pixels, y down, like engine::Input.
struct PointerEventData {
  static constexpr int kMousePointerId = -1;

  int pointerId = kMousePointerId;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  // The node under the pointer receiving enter/exit.
  Weak<Node> pointerEnter;
  // The node that took the press (a down handler, else a click handler).
  Weak<Node> pointerPress;
  Weak<Node> pointerClick;
  Weak<Node> pointerDrag;
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  // Cleared by a potential-drag handler that wants drags at once.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = -1;
};

// Interfaces behaviours implement to hear pointer events. The event system
// sends each event to the nearest node, from the hit element up through its
// ancestors, that has an enabled behaviour implementing the interface.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};

}  // namespace engine

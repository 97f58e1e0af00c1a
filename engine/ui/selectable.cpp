/*
 * Turns pointer events into two flags and, in LateUpdate(), turns those flags and the interactable
 * checks into one tint on the target graphic. The handlers only record what happened and state()
 * ranks it, so a change of interactable made elsewhere shows as well. Disabling clears both flags
 * and resets the tint to white.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = node()->GetBehaviour<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

Selectable::State Selectable::state() const {
  // The order decides: Disabled hides a held press, and a press outranks hovering, so dragging off
  // the control keeps it Pressed until release.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::LateUpdate() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  switch (state()) {
    case State::Normal: g->stateTint = normalColor; break;
    case State::Highlighted: g->stateTint = highlightedColor; break;
    case State::Pressed: g->stateTint = pressedColor; break;
    case State::Disabled: g->stateTint = disabledColor; break;
  }
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  if (Graphic* g = targetGraphic.Get()) g->stateTint = Rgba::White();
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

}  // namespace engine

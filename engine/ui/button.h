#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A control that runs its click actions when pressed and released on it
// without dragging, while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Runs the click actions as a tap would (keyboard, scripts).
  void Press();
};

}  // namespace engine

#pragma once
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

// Base of the controls the player operates (buttons, sliders): the
// interactable flag and a colour tint of a target graphic for the normal,
// highlighted (pointer over it), pressed and disabled states.
class Selectable : public Behaviour,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Weak<Graphic> targetGraphic;
  Rgba normalColor = Rgba::White();
  Rgba highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Rgba pressedColor{0.78f, 0.78f, 0.78f, 1};
  Rgba disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // False when not interactable, or a canvas group above says so.
  bool IsInteractable() const;
  State state() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine

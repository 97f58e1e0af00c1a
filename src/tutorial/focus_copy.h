#pragma once
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace drumfield {

// The look of a UI element redrawn above the focus shadow. The copy draws
// the same images and texts; what the player does to it goes to the element
// it was made from, so a copied button presses the real one and a copied
// card drags the real card.
class FocusCopy : public engine::Behaviour,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::PointerClickHandler,
                  public engine::InitializePotentialDragHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
 public:
  engine::Weak<engine::Node> source;

  // A copy of `source` and everything drawn below it, under `parent`.
  static engine::Node* Make(engine::RectTransform& source, engine::Node* parent);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace drumfield

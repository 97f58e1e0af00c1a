#pragma once
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "src/framework/behaviours/common.h"

namespace engine {
class Node;
class RectTransform;
class Camera;
}  // namespace engine

namespace drumfield {

class SpawnThumb;
struct UnitConfig;

// Turns a press on a card into a drag onto the battlefield: a line stretches
// from the card to the pointer, the drop marker follows the pointer over the
// ground, and the release plays the card on the marked cell.
class DragToWorld : public Common, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  // The definition of the card being dragged in the current game; none
  // between drags.
  static std::shared_ptr<UnitConfig> unitConfig();
  static bool NeedSlowDown();

  engine::RectTransform* line = nullptr;
  engine::Node* visualPart = nullptr;
  // Holds the drag behind the battle front: the border shows and neither the
  // line nor the drop point pass the front row.
  bool useBorder = true;
  bool dragging = false;
  engine::Vec2 size;
  engine::RectTransform* canvasRT = nullptr;
  SpawnThumb* thumb = nullptr;
  engine::Camera* cam = nullptr;

  ~DragToWorld() override;
  void Start() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  // The pointer's end of the line in canvas units (y up): the pointer,
  // held below the front row's screen height when `useBorder` is set.
  engine::Vec2 LineEnd() const;
  // Where the release plays the card, or none for a void drop.
  static std::optional<engine::Int2> DropCell();

 private:
  void Redraw();
  // The scene parts are set after the behaviour is added: read them late.
  void TakeParts();
};

}  // namespace drumfield

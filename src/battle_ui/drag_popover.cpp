/*
 * Two paths drive the tag. LateUpdate reads the drag state and the cursor each frame, shows or
 * hides the body and places it over the pointer. Populate turns the model's targets into the tag's
 * text and colour and passes them on to be lit up, whether or not the body is showing.
 */
#include "src/battle_ui/drag_popover.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/battle/unit_config.h"
#include "src/battle/unit_enums.h"
#include "src/battle_view/unit_system.h"
#include "src/battle_ui/card_refusal_text.h"
#include "src/battle_ui/drag_to_world.h"
#include "src/battle_ui/world_cursor_handler.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/text/localization.h"

namespace drumfield {

void DragPopover::Awake() {
  RegisterInstance();
  rt = engine::RectTransform::Of(node());
  if (engine::Canvas* c = engine::Canvas::Find(node())) canvas = c->rectTransform();
  // Placeholders of the layout go; the look is added afterwards.
  Utils::RemoveChildrenImmediate(node());
}

void DragPopover::LateUpdate() {
  const auto* config = DragToWorld::unitConfig().get();
  // A drag alone is not enough: the pointer must be over the world and the card tagged as a spell,
  // so unit cards never show the tag.
  const bool shown = WorldCursorHandler::Instance() && WorldCursorHandler::Instance()->IsOverWorld() &&
                     DragToWorld::NeedSlowDown() && config && config->HasTag(UnitTag::Spell);
  if (body) body->SetActive(shown);
  if (!shown || !rt) return;
  engine::Canvas* c = engine::Canvas::Find(node());
  if (!c) return;
  if (!canvas) canvas = c->rectTransform();
  engine::Vec2 p = c->ScreenToCanvas(WorldCursorHandler::PointerScreenPosition());
  const float w = rt->rect().width;
  const float W = canvas ? canvas->rect().width : c->size().x;
  // Keeps the tag inside the canvas sideways: 200 wide on 1080, x stays within 100 to 980. A tag
  // as wide as the canvas or wider is centred, since std::clamp needs its low bound no higher than
  // its high one.
  const float x = W > w ? std::clamp(p.x, w / 2, W - w / 2) : W / 2;
  // Both anchors sit in the bottom left corner, so the canvas point can serve directly as the
  // position.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = {x, p.y + kHeightAbovePointer};
}

std::string DragPopover::TargetsText(size_t targets) {
  // Over empty ground it says so before the drop does.
  return targets > 0 ? "x" + std::to_string(targets) : Localization::Translate(CardRefusalTextKey(CardRefusal::NoTarget));
}

void DragPopover::Populate() {
  // No model counts as no targets.
  const size_t targets = model() ? model()->targets.size() : 0;
  if (targetsText) {
    targetsText->SetText(TargetsText(targets));
    targetsText->color = targets > 0 ? kTargetsColor : kNoTargetColor;
  }
  UnitSystem* units = UnitSystem::Instance();
  if (!units) return;
  // Lets a missing model pass an empty list through the same call.
  static const DragPopoverModel kNone;
  units->HighLightUnits(model() ? model()->targets : kNone.targets);
}

bool DragPopover::IsShown() const { return body && body->activeSelf(); }

}  // namespace drumfield

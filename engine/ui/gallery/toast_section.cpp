/*
 * Builds one popup toast for the gallery: a tinted sliced box with a centred label that slides in
 * from the left over half a second.
 */
#include "engine/ui/gallery/gallery_sections.h"

#include "engine/scene/node.h"
#include "engine/ui/gallery/gallery_art.h"
#include "engine/ui/gallery/gallery_blocks.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"

namespace engine::gallery {

void BuildToastSection(Node* canvas) {
  Node* popup = UiNode("Toast Popup", canvas);
  RectTransform::Of(popup)->Place({0.5f, 0}, {0, 330}, {760, 130});
  auto* popupImage = popup->AddBehaviour<Image>();
  popupImage->sprite = Skin();
  popupImage->type = Image::Type::Sliced;
  popupImage->color = {0.16f, 0.2f, 0.35f, 0.95f};
  Label(popup, "Toast Text", "<sprite name=coin> <b>+100</b> золота — reward!", 44, TextAnchor::MiddleCenter);
  auto* panel = popup->AddBehaviour<Panel>();
  panel->kind = Panel::Kind::Popup;
  panel->animation = PanelAnimation::SlideLeft;
  panel->showDuration = 0.5f;
  // The first hide records the rest position, scale and durations, so they must be set before it.
  panel->HideImmediately();
  panel->Show();
}

}  // namespace engine::gallery

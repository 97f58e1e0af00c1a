/*
 * Builds two rows of the gallery column: a horizontal group of three buttons, the last one locked,
 * and a slider put together by hand from a track, a fill and a handle. Each row states a preferred
 * height for the column to use. The slider behaviour is added last, once the parts it refers to
 * exist.
 */
#include "engine/ui/gallery/gallery_sections.h"

#include "engine/scene/node.h"
#include "engine/ui/gallery/gallery_art.h"
#include "engine/ui/gallery/gallery_blocks.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine::gallery {

void BuildButtonSection(Node* column) {
  Node* buttons = UiNode("Buttons", column);
  Height(buttons, 110);
  auto* h = buttons->AddBehaviour<HorizontalLayoutGroup>();
  h->spacing = 24;
  h->childControlWidth = true;
  h->childControlHeight = true;
  h->childAlignment = TextAnchor::MiddleCenter;
  MakeButton(buttons, "Play Button", "Play", {0.25f, 0.55f, 1.0f, 1});
  MakeButton(buttons, "Shop Button", "Магазин", {0.95f, 0.55f, 0.2f, 1});
  Button* off = MakeButton(buttons, "Locked Button", "Locked", {0.4f, 0.8f, 0.4f, 1});
  off->interactable = false;
  // The image can be used without a null check because MakeButton puts one on the button's own
  // node.
  off->node()->GetBehaviour<Image>()->grayscale = true;
}

void BuildSliderSection(Node* column) {
  Node* sliderNode = UiNode("Volume Slider", column);
  Height(sliderNode, 64);
  Node* track = UiNode("Background", sliderNode);
  // With a zero sizeDelta the track is exactly as large as its anchors: 0.4 of the height, or 25.6
  // in a row of 64.
  RectTransform::Of(track)->SetAnchors({0, 0.3f}, {1, 0.7f});
  RectTransform::Of(track)->sizeDelta = {0, 0};
  auto* trackImage = track->AddBehaviour<Image>();
  trackImage->sprite = Skin();
  trackImage->type = Image::Type::Sliced;
  trackImage->color = {0.2f, 0.22f, 0.3f, 1};
  Node* fillArea = UiNode("Fill Area", sliderNode);
  RectTransform::Of(fillArea)->Stretch(0, 20, 0, 20);
  Node* fill = UiNode("Fill", fillArea);
  RectTransform::Of(fill)->sizeDelta = {0, 0};
  auto* fillImage = fill->AddBehaviour<Image>();
  fillImage->color = {0.3f, 0.85f, 0.45f, 1};
  Node* handleArea = UiNode("Handle Slide Area", sliderNode);
  RectTransform::Of(handleArea)->Stretch(30, 0, 30, 0);
  Node* handle = UiNode("Handle", handleArea);
  RectTransform::Of(handle)->sizeDelta = {64, 0};
  auto* handleImage = handle->AddBehaviour<Image>();
  handleImage->sprite = Coin();
  auto* slider = sliderNode->AddBehaviour<Slider>();
  slider->fillRect = RectTransform::Of(fill);
  slider->handleRect = RectTransform::Of(handle);
  slider->targetGraphic = handleImage;
  // Set after fillRect and handleRect, so the slider already knows the parts it has to place.
  slider->SetValueWithoutNotify(0.6f);
}

}  // namespace engine::gallery

/*
 * Builds the node tree of a resource counter, connects its parts to a ResourceBar, and adds the
 * reward popups to a canvas. Measures inside the counter are fractions of its height, so it scales
 * with the size passed in. The slider and the plus start hidden; ResourceBar shows them later,
 * when there is a maximum or a shop shortcut.
 */
#include "src/ui/rewards/reward_widgets.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/rewards/chest_popup.h"
#include "src/ui/rewards/new_resource_popup.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/smooth_slider.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield::RewardWidgets {
namespace {

constexpr int kBarIconPixels = 192;
constexpr float kPlateInsetRatio = 0.45f;
constexpr float kSliderHeightRatio = 0.22f;
constexpr float kTextSizeRatio = 0.46f;

}  // namespace

ResourceBar* MakeResourceBar(engine::Node* parent, const std::string& name, ResourceId resource, engine::Vec2 size) {
  engine::Node* root = Widgets::MakeNode(name, parent);
  engine::RectTransform::Of(root)->sizeDelta = size;
  const float h = size.y;

  // The plate the number sits on, starting under the icon's middle.
  auto* plate = Widgets::MakeQuad(root, "Plate", UiSkin::kOutline);
  plate->sprite = UiSkin::BarBackground();
  plate->type = engine::Image::Type::Sliced;
  plate->color = engine::Rgba::White();
  engine::RectTransform::Of(plate->node())->Stretch(h * kPlateInsetRatio, h * 0.12f, 0, h * 0.12f);

  // The slider fills the plate from below the number.
  auto* slider = Widgets::MakeSlider(root, "Slider");
  auto* sliderRect = engine::RectTransform::Of(slider->node());
  sliderRect->SetAnchors({0, 0}, {1, 0});
  sliderRect->pivot = {0.5f, 0};
  // The slider is anchored to both side edges, so its width is the root's plus a negative delta.
  // For a root of 300 by 100 the width is 300 - 95 = 205 and the centre moves right by 47.5, which
  // puts the slider between 95 and 300.
  sliderRect->anchoredPosition = {h * kPlateInsetRatio * 0.5f + h * 0.25f, h * 0.02f};
  sliderRect->sizeDelta = {-(h * kPlateInsetRatio + h * 0.5f), h * kSliderHeightRatio};
  slider->interactable = false;
  // ResourceBar::UpdateValue switches this node on once the bar has a maximum above zero.
  slider->node()->SetActive(false);
  // A gauge, not a control: no knob to drag.
  if (engine::Node* knob = slider->node()->Find("Handle Slide Area")) knob->SetActive(false);

  auto* text = Widgets::MakeLabel(root, "Value", "", h * kTextSizeRatio, UiSkin::kLightText);
  text->wrap = false;
  // The side insets keep the number clear of the icon at one end and the plus at the other.
  engine::RectTransform::Of(text->node())->Stretch(h * 0.9f, h * 0.1f, h * 0.5f, h * 0.1f);

  engine::Node* iconNode = Widgets::MakeNode("Icon", root);
  auto* iconRect = engine::RectTransform::Of(iconNode);
  iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  iconRect->pivot = {0, 0.5f};
  iconRect->sizeDelta = {h, h};
  auto* icon = iconNode->AddBehaviour<engine::Image>();
  icon->sprite = UiSkin::Picture("Icons/" + ResourceIdName(resource), kBarIconPixels);
  icon->preserveAspect = true;
  // Taps pass through the picture, so where it overlaps the plate they still reach the plate's
  // button.
  icon->raycastTarget = false;

  auto* plus = Widgets::MakeIconButton(root, "Plus", UiSkin::Picture("UI/plus", kBarIconPixels));
  auto* plusRect = engine::RectTransform::Of(plus->node());
  plusRect->SetAnchors({1, 0.5f}, {1, 0.5f});
  plusRect->pivot = {0.5f, 0.5f};
  plusRect->sizeDelta = {h * 0.7f, h * 0.7f};
  plus->node()->SetActive(false);

  auto* bar = root->AddBehaviour<ResourceBar>();
  // ResourceBar::Start populates from these fields, so a part left unset here is skipped when the
  // counter is drawn.
  bar->resource = resource;
  bar->icon = icon;
  bar->text = text;
  bar->plusIcon = plus->node();
  auto* smooth = slider->node()->AddBehaviour<SmoothSlider>();
  bar->slider = smooth;
  // The listeners belong to the buttons and may be called when the bar no longer exists, so they
  // hold it weakly and check it on each click.
  engine::Weak<ResourceBar> self = bar;
  plus->onClick.AddListener([self] { if (self) self->Click(); });
  // The whole counter is the shortcut, not only its small plus: a finger
  // aims at the number.
  auto* counterButton = plate->node()->AddBehaviour<engine::Button>();
  counterButton->targetGraphic = plate;
  counterButton->onClick.AddListener([self] { if (self) self->Click(); });
  return bar;
}

void AddRewardPopups(engine::Node* canvas) {
  ChestPopup::Build(canvas);
  NewResourcePopup::Build(canvas);
}

}  // namespace drumfield::RewardWidgets

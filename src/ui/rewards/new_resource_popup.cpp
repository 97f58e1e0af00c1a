/*
 * Draws reward content in two forms: a popup with one item and a button, and a single row with
 * icon, title and value. In both, a static Build makes the nodes with empty texts and Populate
 * fills them from the model with the help of RewardTexts. Without a model Populate returns and
 * whatever was shown stays. Both buttons of the popup lead to Click, which closes it through the
 * panel kit.
 */
#include "src/ui/rewards/new_resource_popup.h"

#include "engine/ui/rect_transform.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/rewards/resource_blocks.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kNewResourceWindowSize{760, 860};
constexpr const char* kNewResourceTitleKey = "reward.title";
constexpr const char* kTakeKey = "reward.take";
constexpr float kIconSize = 300;
constexpr float kIconTop = 10;
constexpr float kNameTop = 330;
constexpr float kNameHeight = 80;
constexpr float kCountTop = 410;
constexpr float kCountHeight = 100;
constexpr engine::Vec2 kNewResourceButtonSize{340, 120};
constexpr int kPopupIconPixels = 512;
constexpr int kLineIconPixels = 128;
constexpr float kLineGap = 16;
constexpr engine::Rgba kGlow{1, 0.93f, 0.55f, 0.85f};

}  // namespace

void NewResourcePopup::Populate() {
  const auto* content = model();
  if (!content) return;
  if (auto* image = icon.Get()) image->sprite = UiSkin::Picture(RewardTexts::AvatarPath(content->entity), kPopupIconPixels);
  if (auto* t = contentTitleText.Get()) t->SetText(RewardTexts::Title(content->entity));
  if (auto* t = countText.Get()) t->SetText(RewardTexts::Count(content->count));
}

void NewResourcePopup::Click() { PanelKitExtensions::CloseKitPopup(this); }

engine::Node* NewResourcePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, kNewResourceTitleKey, kNewResourceWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<NewResourcePopup>();

  auto* glow = Widgets::MakeQuad(parts.content, "Glow", kGlow);
  glow->sprite = UiSkin::Picture("UI/glow", kPopupIconPixels);
  glow->raycastTarget = false;
  // The glow is 420 across against the icon's 300, and the 60 it is raised by is half of that
  // difference.
  engine::RectTransform::Of(glow->node())->Place({0.5f, 1}, {0, -kIconTop + kIconSize * 0.2f},
                                                 {kIconSize * 1.4f, kIconSize * 1.4f});
  engine::Node* iconNode = Widgets::MakeNode("Icon", parts.content);
  engine::RectTransform::Of(iconNode)->Place({0.5f, 1}, {0, -kIconTop}, {kIconSize, kIconSize});
  auto* rect = engine::RectTransform::Of(iconNode);
  // With the pivot on the top edge the offset says where that edge lies: the icon runs from 10 to
  // 310 below the content's top, 20 short of the name at 330.
  rect->pivot = {0.5f, 1};
  auto* image = iconNode->AddBehaviour<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  popup->icon = image;

  auto* name = Widgets::MakeLabel(parts.content, "Name", "", UiSkin::kLabelSize, UiSkin::kInk);
  auto* nameRect = engine::RectTransform::Of(name->node());
  // Anchors in both upper corners tie the width to the parent, so the 0 in sizeDelta means full
  // width and only the height is a real size.
  nameRect->SetAnchors({0, 1}, {1, 1});
  nameRect->pivot = {0.5f, 1};
  nameRect->anchoredPosition = {0, -kNameTop};
  nameRect->sizeDelta = {0, kNameHeight};
  popup->contentTitleText = name;

  auto* count = Widgets::MakeLabel(parts.content, "Count", "", UiSkin::kTitleSize * 1.2f, UiSkin::kOutline);
  auto* countRect = engine::RectTransform::Of(count->node());
  countRect->SetAnchors({0, 1}, {1, 1});
  countRect->pivot = {0.5f, 1};
  // The name ends at 330 + 80 = 410, just where the count begins, so a change to the name's place
  // or height needs one here.
  countRect->anchoredPosition = {0, -kCountTop};
  countRect->sizeDelta = {0, kCountHeight};
  popup->countText = count;

  auto* take = Widgets::MakeBottomButton(parts.content, "Take", kTakeKey, UiSkin::ButtonColor::Green, {0, 0},
                                         kNewResourceButtonSize);
  engine::Weak<NewResourcePopup> self = popup;
  take->onClick.AddListener([self] { if (self) self->Click(); });
  parts.close->onClick.AddListener([self] { if (self) self->Click(); });
  return parts.panel->node();
}

void ContentLine::Populate() {
  const auto* content = model();
  if (!content) return;
  if (auto* image = icon.Get()) image->sprite = UiSkin::Picture(RewardTexts::AvatarPath(content->entity), kLineIconPixels);
  if (auto* t = label.Get()) t->SetText(RewardTexts::Title(content->entity));
  // The row shows the content's range, where the popup shows its count.
  if (auto* t = value.Get()) t->SetText(content->RangeToString());
}

ContentLine* ContentLine::Build(engine::Node* parent, float height) {
  engine::Node* node = Widgets::MakeLayoutItem("ContentLine", parent, {0, height});
  auto* line = node->AddBehaviour<ContentLine>();

  engine::Node* iconNode = Widgets::MakeNode("Icon", node);
  auto* iconRect = engine::RectTransform::Of(iconNode);
  // Anchored along the left edge, the icon takes its height from the row; its width is set to the
  // same number, which gives it a square box.
  iconRect->SetAnchors({0, 0}, {0, 1});
  iconRect->pivot = {0, 0.5f};
  iconRect->anchoredPosition = {0, 0};
  iconRect->sizeDelta = {height, 0};
  auto* image = iconNode->AddBehaviour<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  line->icon = image;

  auto* label = Widgets::MakeLabel(node, "Label", "", UiSkin::kLabelSize * 0.8f, UiSkin::kInk,
                                   engine::TextAnchor::MiddleLeft);
  // Starts after the square icon and a gap: in a row 100 high the text begins at 116.
  engine::RectTransform::Of(label->node())->Stretch(height + kLineGap, 0, 0, 0);
  line->label = label;
  auto* value = Widgets::MakeLabel(node, "Value", "", UiSkin::kLabelSize * 0.8f, UiSkin::kOutline,
                                   engine::TextAnchor::MiddleRight);
  // The value has the same box as the label but is aligned right, so the room left for one depends
  // on the length of the other.
  engine::RectTransform::Of(value->node())->Stretch(height + kLineGap, 0, 0, 0);
  line->value = value;
  return line;
}

}  // namespace drumfield

/*
 * Builds the node tree of the chest popup and wires it to ChestPopup, ChestLid and AddingResource.
 * Build makes the views, adds the behaviours that drive them, stores the parts in their fields,
 * and last connects the tap on the backdrop to Click. Picture and Label are shared helpers, and
 * the two block builders make alternative contents over the same area of the item card. The
 * labels, the chest picture and the item icons start empty until a chest is populated.
 */
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/rewards/chest_popup.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/rewards/resource_blocks.h"
#include "src/ui/rewards/reward_widgets.h"
#include "src/ui/smooth_slider.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Rgba kBackdrop{0.10f, 0.06f, 0.18f, 0.96f};
constexpr engine::Rgba kHalo{1, 0.9f, 0.5f, 0.35f};
constexpr float kTitleTop = 230;
constexpr engine::Vec2 kTitleSize{760, 140};
// Offsets from the middle of the root, up being positive: the chest sits 180 above it and the item
// card 420 below.
constexpr float kChestCentreY = 180;
constexpr float kChestSize = 560;
constexpr float kRaysSize = 1000;
constexpr float kFlashSize = 620;
constexpr float kItemCentreY = -420;
constexpr engine::Vec2 kItemSize{860, 330};
constexpr float kItemIcon = 240;
constexpr float kHintBottom = 170;
constexpr engine::Vec2 kBadgeSize{150, 90};
constexpr int kFxPixels = 512;
constexpr engine::Vec2 kPartsBarSize{420, 84};
constexpr float kTitleTextSize = 72;
constexpr float kCountTextSize = 96;

engine::Image* Picture(engine::Node* parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
  engine::Node* node = Widgets::MakeNode(name, parent);
  engine::RectTransform::Of(node)->Place({0.5f, 0.5f}, centre, size);
  auto* image = node->AddBehaviour<engine::Image>();
  image->preserveAspect = true;
  // Pictures let taps through to the backdrop, which carries the button.
  image->raycastTarget = false;
  return image;
}

// The last four numbers are insets from the parent's edges, not a position and size: in the 330
// high card a bottom of 165 and a top of 40 leave a band 125 high.
engine::Text* Label(engine::Node* parent, const std::string& name, float size, engine::Rgba color,
                    engine::TextAnchor anchor, float left, float bottom, float right, float top) {
  auto* text = Widgets::MakeLabel(parent, name, "", size, color, anchor);
  text->wrap = false;
  engine::RectTransform::Of(text->node())->Stretch(left, bottom, right, top);
  return text;
}

// Picture on the left, name and count on the right.
SimpleResourceBlock* BuildSimpleBlock(engine::Node* parent) {
  engine::Node* node = Widgets::MakeNode("Simple", parent);
  engine::RectTransform::Of(node)->Stretch();
  auto* block = node->AddBehaviour<SimpleResourceBlock>();
  // Measured from the card's centre: -430 + 40 + 120 = -270, which puts the icon's left edge 40
  // inside the card.
  block->icon = Picture(node, "Icon", {-kItemSize.x / 2 + 40 + kItemIcon / 2, 0}, {kItemIcon, kItemIcon});
  // The icon ends 40 + 240 = 280 from the left, so this leaves a gap of 40 before the text.
  const float textLeft = 80 + kItemIcon;
  block->title = Label(node, "Title", UiSkin::kLabelSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft, textLeft,
                       kItemSize.y * 0.5f, 30, 40);
  block->count = Label(node, "Count", kCountTextSize, UiSkin::kOutline, engine::TextAnchor::MiddleLeft, textLeft,
                       40, 30, kItemSize.y * 0.42f);
  return block;
}

// Like the simple block, with the copies bar of the card's next level.
HeroResourceBlock* BuildHeroBlock(engine::Node* parent) {
  engine::Node* node = Widgets::MakeNode("Hero", parent);
  engine::RectTransform::Of(node)->Stretch();
  auto* block = node->AddBehaviour<HeroResourceBlock>();
  block->icon = Picture(node, "Icon", {-kItemSize.x / 2 + 40 + kItemIcon / 2, 0}, {kItemIcon, kItemIcon});
  // The texts below sit higher than in the simple block, which keeps the bottom of the card for
  // the bar, from 34 to 118.
  const float textLeft = 80 + kItemIcon;
  block->title = Label(node, "Title", UiSkin::kLabelSize, UiSkin::kInk, engine::TextAnchor::MiddleLeft, textLeft,
                       kItemSize.y * 0.62f, 30, 24);
  block->count = Label(node, "Count", kCountTextSize * 0.8f, UiSkin::kOutline, engine::TextAnchor::MiddleLeft,
                       textLeft, kItemSize.y * 0.32f, 30, kItemSize.y * 0.36f);

  ResourceBar* parts = RewardWidgets::MakeResourceBar(node, "Copies", ResourceId::Part, kPartsBarSize);
  auto* partsRect = engine::RectTransform::Of(parts->node());
  // With anchors and pivot in the lower left corner the position is that of the bar's own corner,
  // so it lines up with the texts at 320.
  partsRect->SetAnchors({0, 0}, {0, 0});
  partsRect->pivot = {0, 0};
  partsRect->anchoredPosition = {textLeft, 34};
  block->heroPartsBar = parts;
  // The plain slider is looked up on the node of the smooth one; without a smooth slider
  // watchForSlider stays unset.
  if (auto* smooth = parts->slider.Get()) {
    block->watchForSlider = smooth->node()->GetBehaviour<engine::Slider>();
  }

  engine::Node* upgrade = Widgets::MakeNode("HaveUpgrade", node);
  engine::RectTransform::Of(upgrade)->Place({0.5f, 1}, {0, 40}, {520, 76});
  auto* ribbon = upgrade->AddBehaviour<engine::Image>();
  ribbon->sprite = UiSkin::Button(UiSkin::ButtonColor::Green);
  ribbon->type = engine::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  block->haveUpgradeText = Label(upgrade, "Text", UiSkin::kSmallTextSize, UiSkin::kLightText,
                                 engine::TextAnchor::MiddleCenter, 10, 6, 10, 6);
  upgrade->SetActive(false);
  block->haveUpgradeBlock = upgrade;
  return block;
}

}  // namespace

engine::Node* ChestPopup::Build(engine::Node* canvas) {
  engine::Node* root = Widgets::MakeNode(kName, canvas);
  root->SetActive(false);
  engine::RectTransform::Of(root)->Stretch();

  // The whole screen takes the taps.
  auto* backdrop = Widgets::MakeQuad(root, "ChestTap", kBackdrop);
  // Negative insets make the backdrop reach 60 past each edge of the root, so no strip at the rim
  // is left uncovered.
  engine::RectTransform::Of(backdrop->node())->Stretch(-60, -60, -60, -60);
  backdrop->raycastTarget = true;
  auto* tap = backdrop->node()->AddBehaviour<engine::Button>();
  auto* fade = backdrop->node()->AddBehaviour<engine::PanelElement>();
  fade->duration = 0.2f;

  auto* halo = Picture(root, "Halo", {0, kChestCentreY}, {kRaysSize * 0.9f, kRaysSize * 0.9f});
  halo->sprite = UiSkin::Picture("UI/glow", kFxPixels);
  halo->color = kHalo;
  auto* rays = Picture(root, "Rays", {0, kChestCentreY}, {kRaysSize, kRaysSize});
  rays->sprite = UiSkin::Picture("Fx/chest_rays", kFxPixels);

  // ChestLid writes the chest's position as {0, y} on each pose, so the chest needs a slot of its
  // own at the right height; directly under root it would jump to the middle. The badge hangs on
  // the slot, not on the chest, and so keeps still while the chest bobs and squashes.
  engine::Node* chestSlot = Widgets::MakeNode("ChestSlot", root);
  engine::RectTransform::Of(chestSlot)->Place({0.5f, 0.5f}, {0, kChestCentreY}, {kChestSize, kChestSize});
  auto* chest = Picture(chestSlot, "Chest", {0, 0}, {kChestSize, kChestSize});
  auto* flash = Picture(root, "Flash", {0, kChestCentreY}, {kFlashSize, kFlashSize});
  flash->sprite = UiSkin::Picture("Fx/chest_flash", kFxPixels);

  auto* badgeFrame = Widgets::MakeQuad(chestSlot, "ItemsLeftBadge", engine::Rgba::White());
  badgeFrame->sprite = UiSkin::Button(UiSkin::ButtonColor::Red);
  badgeFrame->type = engine::Image::Type::Sliced;
  badgeFrame->raycastTarget = false;
  engine::RectTransform::Of(badgeFrame->node())->Place({1, 1}, {-20, -30}, kBadgeSize);
  // ShowItemsLeft shows and hides the parent of this label, so the label must stay a direct child
  // of the badge frame.
  auto* itemsLeft = Label(badgeFrame->node(), "ItemsLeft", UiSkin::kLabelSize, UiSkin::kLightText,
                          engine::TextAnchor::MiddleCenter, 0, 4, 0, 0);

  engine::Node* titleBar = Widgets::MakeNode("TitleBar", root);
  engine::RectTransform::Of(titleBar)->Place({0.5f, 1}, {0, -kTitleTop}, kTitleSize);
  auto* ribbon = titleBar->AddBehaviour<engine::Image>();
  ribbon->sprite = UiSkin::Button(UiSkin::ButtonColor::Yellow);
  ribbon->type = engine::Image::Type::Sliced;
  ribbon->raycastTarget = false;
  auto* drop = titleBar->AddBehaviour<engine::PanelElement>();
  drop->animation = engine::PanelAnimation::FadeScale;
  auto* title = Label(titleBar, "Title", kTitleTextSize, UiSkin::kOutline, engine::TextAnchor::MiddleCenter, 20,
                      16, 20, 8);

  // The item on show: a parchment card with a glow of its rarity behind.
  auto* itemGlow = Picture(root, "ItemGlow", {0, kItemCentreY}, {kItemSize.x * 1.25f, kItemSize.y * 1.9f});
  itemGlow->sprite = UiSkin::Picture("UI/glow", kFxPixels);
  // The glow is stretched to 1075 by 627 to follow the wide card, which keeping its aspect would
  // prevent.
  itemGlow->preserveAspect = false;
  engine::Node* item = Widgets::MakeNode("Item", root);
  engine::RectTransform::Of(item)->Place({0.5f, 0.5f}, {0, kItemCentreY}, kItemSize);
  auto* frame = item->AddBehaviour<engine::Image>();
  frame->sprite = UiSkin::PanelFrame();
  frame->type = engine::Image::Type::Sliced;
  frame->raycastTarget = false;
  // On the card's own node, so that its scaling grows the frame and both blocks together, and
  // switching the node off hides them all.
  auto* adding = item->AddBehaviour<AddingResource>();
  adding->simpleResourceBlock = BuildSimpleBlock(item);
  adding->heroPartBlock = BuildHeroBlock(item);

  auto* hint = Widgets::MakeLabel(root, "Hint", "", UiSkin::kLabelSize, UiSkin::kLightText);
  engine::RectTransform::Of(hint->node())->Place({0.5f, 0}, {0, kHintBottom}, {900, 90});

  auto* popup = root->AddBehaviour<ChestPopup>();
  popup->addingResource = adding;
  popup->title = title;
  // The same image as the lid's chest below: the popup gives it a picture first, then Arrive
  // replaces that with the closed sprite.
  popup->chestImage = chest;
  popup->hint = hint;
  popup->itemsLeft = itemsLeft;
  popup->itemGlow = itemGlow;
  auto* lid = chestSlot->AddBehaviour<ChestLid>();
  lid->chest = chest;
  lid->flash = flash;
  lid->rays = rays;
  popup->lid = lid;

  auto* panel = root->AddBehaviour<engine::Panel>();
  panel->kind = engine::Panel::Kind::Popup;
  panel->animation = engine::PanelAnimation::None;
  panel->HideImmediately();

  engine::Weak<ChestPopup> self = popup;
  tap->onClick.AddListener([self] { if (self) self->Click(); });
  return root;
}

}  // namespace drumfield

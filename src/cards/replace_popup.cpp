/*
 * Lets the player choose which deck card makes room for a new one. Build lays out the window and
 * hands the popup weak references to the big icon and the slot row; Populate then fills both from
 * the model, with one ReplaceThumb per offered card. A tap goes from the slot's button to
 * ReplaceThumb::Click, which climbs the node tree to the popup and calls Replace. Replace writes
 * the decks in Units::Data, announces the change and closes the popups. Without a model, filling
 * and replacing do nothing.
 */
#include "src/cards/replace_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/cards/card_messages.h"
#include "src/cards/hero_popup.h"
#include "src/cards/units.h"
#include "src/economy/pick_resource.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/rx.h"
#include "src/tutorial/anchor.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;

constexpr engine::Vec2 kReplaceWindowSize{960, 820};
constexpr engine::Vec2 kSlotSize{160, 160};
constexpr float kSlotSpacing = 14;
constexpr float kNewCardSide = 200;
constexpr int kSlotPixels = 192;
constexpr float kSlotInset = 12;

// Overwrites in place, so the deck keeps its size and order: with B replaced by D, A B C becomes A
// D C. A deck that does not hold `oldUnit` is left alone, which lets Replace call this on both
// decks without asking which one has the card.
void ReplaceAt(std::vector<ResourceId>& deck, ResourceId oldUnit, ResourceId newUnit) {
  auto found = std::find(deck.begin(), deck.end(), oldUnit);
  if (found != deck.end()) *found = newUnit;
}

}  // namespace

void ReplacePopup::Populate() {
  const ReplacePopupModel* m = model();
  if (!m) return;
  if (auto* image = newIcon.Get()) image->sprite = UiSkin::Picture("Avatars/" + ResourceIdName(m->newUnit), kSlotPixels);
  engine::Node* slots = list.Get();
  if (!slots) return;
  // The old slots go first, so filling the popup again does not add a second set of cards.
  for (const auto& child : slots->children()) {
    child->SetActive(false);
    engine::Node::Destroy(child.get());
  }
  for (ResourceId id : m->slots) {
    engine::Node* slot = Widgets::MakeNode("slot", slots);
    RectTransform::Of(slot)->sizeDelta = kSlotSize;
    auto* frame = slot->AddBehaviour<engine::Image>();
    frame->sprite = UiSkin::Picture("UI/frame_taken", kSlotPixels);
    auto* button = slot->AddBehaviour<engine::Button>();
    auto* thumb = slot->AddBehaviour<ReplaceThumb>();
    auto* picture = Widgets::MakeQuad(slot, "Icon", engine::Rgba::White());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    RectTransform::Of(picture->node())->Stretch(kSlotInset, kSlotInset, kSlotInset, kSlotInset);
    thumb->icon = picture;
    Anchor::Add(slot, kSlotAnchorPrefix + ResourceIdName(id), true);
    // The listener holds a weak reference, so a click after the thumb is gone does nothing.
    engine::Weak<ReplaceThumb> self = thumb;
    button->onClick.AddListener([self] { if (self) self->Click(); });
    // Comes after `icon` is set, because Populate draws into it and skips a missing image.
    thumb->Populate(std::any(id));
  }
}

void ReplacePopup::Replace(ResourceId oldUnit) {
  const ReplacePopupModel* m = model();
  if (!m) return;
  // Copied out of the model, because the delayed message below may need it after this method has
  // closed the popup.
  const ResourceId newUnit = m->newUnit;
  UnitsData& cards = Units::Data();
  ReplaceAt(cards.deck, oldUnit, newUnit);
  ReplaceAt(cards.spellDeck, oldUnit, newUnit);
  Publish(RewardMessages::MSG_GLOBAL_UPDATE);
  Delay(0).Then([newUnit] { Rx::Publish(CardMessages::MSG_NEW_UNIT_IN_DECK, newUnit); });
  Sound::Play(kToDeckSound);
  if (HeroPopup* card = HeroPopup::Instance()) card->Populate();
  // The chooser, then the card popup under it.
  PanelKitExtensions::CloseKitPopup(this);
  PanelKitExtensions::CloseKitPopup(this);
}

void ReplacePopup::Close() { PanelKitExtensions::CloseKitPopup(this); }

engine::Node* ReplacePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "heropopup.replace", kReplaceWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<ReplacePopup>();
  engine::Node* content = parts.content;

  auto* card = Widgets::MakeQuad(content, "NewCard", engine::Rgba::White());
  card->sprite = UiSkin::Picture("UI/frame_unlocked", kSlotPixels);
  card->raycastTarget = false;
  RectTransform::Of(card->node())->Place({0.5f, 1}, {0, -kNewCardSide * 0.5f - 10}, {kNewCardSide, kNewCardSide});
  auto* icon = Widgets::MakeQuad(card->node(), "Icon", engine::Rgba::White());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  RectTransform::Of(icon->node())->Stretch(kSlotInset, kSlotInset, kSlotInset, kSlotInset);
  popup->newIcon = icon;

  auto* hint = Widgets::MakeLabel(content, "Hint", "heropopup.replaceHint", UiSkin::kLabelSize, UiSkin::kInk);
  RectTransform::Of(hint->node())->Place({0.5f, 1}, {0, -kNewCardSide - 80}, {860, 110});

  engine::Node* slots = Widgets::MakeNode("Slots", content);
  // Five cells and their gaps fit the 880 width: 5 * 160 + 4 * 14 = 856. A sixth would need 1030.
  RectTransform::Of(slots)->Place({0.5f, 0}, {0, 40 + kSlotSize.y * 0.5f}, {880, kSlotSize.y});
  auto* grid = slots->AddBehaviour<engine::GridLayoutGroup>();
  grid->cellSize = kSlotSize;
  grid->spacing = {kSlotSpacing, kSlotSpacing};
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
  popup->list = slots;

  engine::Weak<ReplacePopup> self = popup;
  parts.close->onClick.AddListener([self] { if (self) self->Close(); });
  return parts.panel->node();
}

void ReplaceThumb::Populate() {
  const ResourceId* id = model();
  if (auto* image = icon.Get(); id && image) {
    image->sprite = UiSkin::Picture("Avatars/" + ResourceIdName(*id), kSlotPixels);
  }
}

void ReplaceThumb::Click() {
  const ResourceId* id = model();
  if (!id || !node()) return;
  // The thumb keeps no pointer to its popup, so it looks upward through its parents; if none
  // carries a ReplacePopup, the tap does nothing.
  for (engine::Node* up = node()->parent(); up; up = up->parent()) {
    if (auto* chooser = up->GetBehaviour<ReplacePopup>()) return chooser->Replace(*id);
  }
}

}  // namespace drumfield

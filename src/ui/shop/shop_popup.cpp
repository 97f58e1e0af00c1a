/*
 * Shows one offer in full and carries out what the player chooses: buying it, taking its free gift
 * or watching an advertisement for one. Populate writes the texts and contents, then ShowGifts
 * picks the buttons that fit the moment; Update repeats only that last step on a timer. Each way
 * of getting the offer copies it first and asks Shop before anything is handed out. Deliver then
 * closes the popup and passes the content to RewardCollector.
 */
#include "src/ui/shop/shop_popup.h"

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/framework/audio/sound.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/localization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/rewards/new_resource_popup.h"
#include "src/ui/shop/shop_entry_thumb.h"
#include "src/ui/widgets/ui_anchors.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kShopPopupSize{860, 1200};
constexpr int kShopPopupPicturePixels = 480;
constexpr float kShopPopupPicture = 280;
constexpr float kContentsTop = 300;
constexpr float kContentsLabelHeight = 60;
constexpr float kContentsListTop = kContentsTop + kContentsLabelHeight;
constexpr engine::Vec2 kShopButtonSize{560, 120};
constexpr float kShopButtonGap = 26;
constexpr float kGiftNoteHeight = 96;
constexpr engine::Rgba kShopGiftNoteColor{0.13f, 0.5f, 0.2f, 1};

engine::Button* ShopPopupButton(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color,
                                int row, engine::Text** label) {
  // Rows count upwards from the bottom: row 0 has offset 0, row 1 has 120 + 26 = 146. Buttons
  // given the same row share one place, so only one of them may be active at a time.
  auto* button = Widgets::MakeBottomButton(content, name, "", color,
                                           {0, float(row) * (kShopButtonSize.y + kShopButtonGap)}, kShopButtonSize);
  auto* text = Widgets::MakeLabel(button->node(), "Caption", key, UiSkin::kButtonTextSize, UiSkin::kLightText);
  text->wrap = false;
  text->bestFit = true;
  engine::RectTransform::Of(text->node())->Stretch(16, 18, 16, 6);
  *label = text;
  return button;
}

}  // namespace

void ShopPopup::Awake() {
  // New resources can turn "not enough" into "buy" or back, so a visible popup is filled again.
  Subscribe(PlayerResources::MSG_RESOURCE_UPDATE, [this](const std::any&) {
    if (node()->activeInHierarchy()) Populate();
  });
}

void ShopPopup::Update() {
  // Unscaled time, so gifts still renew on screen while game time is stopped.
  sinceGifts_ += engine::Time::unscaledDeltaTime();
  if (sinceGifts_ < kGiftRefreshSeconds) return;
  sinceGifts_ = 0;
  ShowGifts();
}

void ShopPopup::Populate() {
  const ShopEntry* entry = model();
  if (!entry) return;
  const std::string price = entry->GetPriceString();
  if (auto* t = buyText.Get()) t->SetText(Localization::Translate("shop.buy") + "  " + price);
  if (auto* t = notEnoughText.Get()) t->SetText(Localization::Translate("shop.notEnough") + "  " + price);
  if (auto* t = title.Get()) t->SetText(Localization::Translate(entry->TitleKey()));
  if (auto* image = picture.Get()) image->sprite = UiSkin::Picture(entry->SpritePath(), kShopPopupPicturePixels);
  // A chest may hold this or that; a pack of gold gives just what it says.
  if (auto* t = contentsLabel.Get()) {
    t->SetText(Localization::Translate(ShopEntryThumb::AmountText(*entry).empty() ? "shop.contents" : "shop.gives"));
  }
  if (engine::Node* lines = contentList.Get()) {
    // Populate runs again on resource messages, so the old lines must go first or the contents
    // would be listed twice.
    Utils::RemoveChildrenImmediate(lines);
    for (const auto& range : Chests::UnpackChests(entry->content)) ContentLine::Build(lines, kLineHeight)->Populate(range);
  }
  ShowGifts();
}

// Leaves the contents list alone, which makes it cheap enough for the timer. It also has to run
// after each Populate, as nothing else chooses the buttons.
void ShopPopup::ShowGifts() {
  const ShopEntry* entry = model();
  if (!entry) return;
  const double now = Utils::GetCurrentTimestampFull();
  const ShopGiftState state = Shop::GiftState(*entry, now);
  // While the free gift is left, nothing here may spend a key on it.
  const bool free = state.freeLeft > 0;
  // An empty adReady hides the advertisement button. It is called only when the free gift is gone
  // and a rewarded one is left.
  const bool forAd = !free && state.rewardedLeft > 0 && adReady && adReady();
  const bool enough = Shop::CanBuy(*entry);
  // Exactly one of these three is active, as they share row 0: free shows the gift button,
  // otherwise enough decides between buying and "not enough". The advertisement button sits in row
  // 1 and may appear beside either of the last two.
  if (auto* b = buyButton.Get()) b->SetActive(!free && enough);
  if (auto* b = notEnoughButton.Get()) b->SetActive(!free && !enough);
  if (auto* b = freeGiftButton.Get()) b->SetActive(free);
  if (auto* b = adGiftButton.Get()) b->SetActive(forAd);
  if (auto* note = giftNote.Get()) note->SetText(ShopEntryThumb::GiftText(*entry, now));
}

// The popup closes before the content is read, so the caller must pass an entry that does not
// belong to the popup's model.
void ShopPopup::Deliver(const ShopEntry& entry) {
  PanelKitExtensions::CloseKitPopup(this);
  RewardCollector::TakeReward(entry.content);
}

void ShopPopup::Buy() {
  const ShopEntry* current = model();
  if (!current) return;
  // A free gift waiting is taken, never paid for.
  if (Shop::FreeGiftLeft(*current, Utils::GetCurrentTimestampFull())) return TakeFreeGift();
  // A copy: closing the popup must not take the offer with it.
  const ShopEntry entry = *current;
  // The purchase can finish after the popup is gone, so the callback keeps a weak pointer and its
  // own copy of the offer.
  engine::Weak<ShopPopup> self = this;
  Shop::Buy(entry)
      .Then([self, entry] {
        if (ShopPopup* popup = self.Get()) popup->Deliver(entry);
      })
      .Catch([](const engine::Error&) {});
}

void ShopPopup::NotEnough() { Sound::Play(kErrorSound); }

void ShopPopup::TakeFreeGift() {
  const ShopEntry* current = model();
  if (!current) return;
  const ShopEntry entry = *current;
  // TakeGift has the last word. If it refuses, the popup stays open with an error sound and
  // nothing is delivered.
  if (!Shop::TakeGift(entry, false, Utils::GetCurrentTimestampFull())) {
    Sound::Play(kErrorSound);
    return;
  }
  Deliver(entry);
}

void ShopPopup::WatchAdForGift() {
  const ShopEntry* current = model();
  if (!current || !showAd) return;
  const ShopEntry entry = *current;
  // Nobody watches an advertisement for a gift that is not there.
  if (Shop::GiftState(entry, Utils::GetCurrentTimestampFull()).rewardedLeft <= 0) {
    Sound::Play(kErrorSound);
    return;
  }
  engine::Weak<ShopPopup> self = this;
  showAd()
      .Then([self, entry] {
        // The gift is claimed only once the advertisement has succeeded, with a fresh clock
        // reading, because time has passed since the check above. A failed advertisement uses up
        // no gift.
        if (!Shop::TakeGift(entry, true, Utils::GetCurrentTimestampFull())) return;
        if (ShopPopup* popup = self.Get()) {
          popup->Deliver(entry);
        } else {
          // The popup may have been destroyed during the advertisement. The gift is already
          // claimed by now, so the reward is paid out without it.
          RewardCollector::TakeReward(entry.content);
        }
      })
      .Catch([](const engine::Error& error) { Log::Message("Shop: no gift, the advertisement " + engine::ErrorText(error)); });
}

ShopPopup* ShopPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "", kShopPopupSize);
  auto* popup = parts.panel->node()->AddBehaviour<ShopPopup>();
  // MakePopup creates the title text, so it is looked up by name. If either node is missing, title
  // stays empty and Populate skips it.
  if (engine::Node* bar = parts.window->Find("TitleBar")) {
    if (engine::Node* text = bar->Find("Title")) popup->title = text->GetBehaviour<engine::Text>();
  }

  auto* glow = Widgets::MakeQuad(parts.content, "Glow", {1, 0.93f, 0.55f, 0.8f});
  glow->sprite = UiSkin::Picture("UI/glow", kShopPopupPicturePixels);
  glow->raycastTarget = false;
  engine::RectTransform::Of(glow->node())->Place({0.5f, 1}, {0, 10}, {kShopPopupPicture * 1.5f, kShopPopupPicture * 1.1f});
  auto* image = Widgets::MakeQuad(parts.content, "Picture", engine::Rgba::White());
  image->preserveAspect = true;
  image->raycastTarget = false;
  engine::RectTransform::Of(image->node())->Place({0.5f, 1}, {0, -10}, {kShopPopupPicture, kShopPopupPicture});
  popup->picture = image;

  auto* label = Widgets::MakeLabel(parts.content, "ContentsLabel", "", UiSkin::kLabelSize * 0.8f,
                                   UiSkin::kInk, engine::TextAnchor::MiddleLeft);
  engine::RectTransform::Of(label->node())->Place({0.5f, 1}, {0, -kContentsTop}, {kShopPopupSize.x - 140, kContentsLabelHeight});
  engine::Node* lines = Widgets::MakeNode("Contents", parts.content);
  engine::RectTransform::Of(lines)->Place({0.5f, 1}, {0, -kContentsListTop}, {kShopPopupSize.x - 140, 4 * kLineHeight});
  auto* column = lines->AddBehaviour<engine::VerticalLayoutGroup>();
  column->spacing = 6;
  column->childControlWidth = true;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  // Lines keep their own height, so a short list is not stretched to fill the space for four.
  column->childForceExpandHeight = false;
  popup->contentList = lines;
  popup->contentsLabel = label;

  auto* note = Widgets::MakeLabel(parts.content, "GiftNote", "", UiSkin::kSmallTextSize, kShopGiftNoteColor);
  engine::RectTransform::Of(note->node())
      ->Place({0.5f, 0}, {0, 2 * (kShopButtonSize.y + kShopButtonGap)}, {kShopPopupSize.x - 140, kGiftNoteHeight});
  popup->giftNote = note;

  // Only the first two captions are kept, because they include the price and Populate rewrites
  // them. The gift captions are fixed, so their text pointers are dropped.
  engine::Text* text = nullptr;
  auto* buy = ShopPopupButton(parts.content, "Buy", "", UiSkin::ButtonColor::Green, 0, &text);
  popup->buyButton = buy->node();
  popup->buyText = text;
  UiAnchors::Claim(buy->node(), kBuyAnchor);
  auto* short_ = ShopPopupButton(parts.content, "NotEnough", "", UiSkin::ButtonColor::Disabled, 0, &text);
  popup->notEnoughButton = short_->node();
  popup->notEnoughText = text;
  auto* free = ShopPopupButton(parts.content, "FreeGift", "shop.takeFree", UiSkin::ButtonColor::Yellow, 0, &text);
  popup->freeGiftButton = free->node();
  auto* ad = ShopPopupButton(parts.content, "AdGift", "shop.watchAd", UiSkin::ButtonColor::Blue, 1, &text);
  popup->adGiftButton = ad->node();

  // The listeners share a weak pointer, so a click that arrives after the popup is destroyed is
  // ignored.
  engine::Weak<ShopPopup> self = popup;
  buy->onClick.AddListener([self] { if (self) self->Buy(); });
  short_->onClick.AddListener([self] { if (self) self->NotEnough(); });
  free->onClick.AddListener([self] { if (self) self->TakeFreeGift(); });
  ad->onClick.AddListener([self] { if (self) self->WatchAdForGift(); });
  parts.close->onClick.AddListener([self] { if (self) PanelKitExtensions::CloseKitPopup(self.Get()); });
  return popup;
}

}  // namespace drumfield

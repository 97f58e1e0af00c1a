/*
 * Draws one shop offer as a tile and keeps it current. Build makes the nodes and gives the tile
 * weak pointers to them; Populate then writes what depends on the offer alone and ends with
 * ShowGifts, for what also depends on the clock. ShowGifts passes through ShowAffordable, so
 * Update refreshes plate and gift line together, while a resource message refreshes the plate
 * alone. The text functions are static and take the time as an argument, so they work without a
 * tile.
 */
#include "src/ui/shop/shop_entry_thumb.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/ui_anchors.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr int kOfferPicturePixels = 320;
constexpr float kPictureSize = 210;
constexpr float kStrikeThickness = 6;
constexpr float kStrikeOverhang = 12;
constexpr float kGiftRefresh = 1;
// The gift lines and the amount of a resource pack sit between the picture
// and the price plate.
constexpr float kNoteBottom = 100;
constexpr float kNoteHeight = 64;
constexpr float kAmountBottom = 102;
constexpr engine::Rgba kStrikeColor{0.86f, 0.16f, 0.16f, 0.9f};
constexpr engine::Rgba kSaleColor{0.9f, 0.2f, 0.25f, 1};
constexpr engine::Rgba kGiftColor{0.13f, 0.55f, 0.2f, 1};

}  // namespace

// The line for advertisement gifts appears only when some are left. With 2 left and the free gift
// an hour away, the text is the count, a line break, then the wait; with 0 left it is the wait
// alone.
std::string ShopEntryThumb::GiftText(const ShopEntry& entry, double now) {
  if (!entry.HasGifts()) return "";
  const ShopGiftState state = Shop::GiftState(entry, now);
  if (state.freeLeft > 0) return "";
  std::string text;
  if (state.rewardedLeft > 0) {
    HashTable<std::string, std::string> values;
    values["count"] = std::to_string(state.rewardedLeft);
    text = Localization::Translate("shop.adGiftsLeft", values) + "\n";
  }
  // A wait below zero is shown as zero, not as a negative time.
  return text + Localization::Translate("shop.freeIn") + " " + Formats::FormatTime(std::max(0.0, state.secondsToRenewal));
}

std::string ShopEntryThumb::PlateText(const ShopEntry& entry, double now) {
  if (Shop::FreeGiftLeft(entry, now)) return Localization::Translate("shop.freePrice");
  return entry.GetPriceString();
}

std::string ShopEntryThumb::AmountText(const ShopEntry& entry) {
  std::string text;
  for (const auto& item : entry.content) {
    // One chest empties the whole answer, even after other items were added: 500 of a resource
    // followed by a chest gives "", not half a list.
    if (Chests::IsChest(item.entity)) return "";
    if (!text.empty()) text += " ";
    text += Formats::SpriteTag(ResourceIdName(item.entity)) + Formats::NumberFull(item.count);
  }
  return text;
}

// A change of resources can alter what the player can afford, so only the plate is redrawn, not
// the title, picture or gift line.
void ShopEntryThumb::Awake() {
  Subscribe(PlayerResources::MSG_RESOURCE_UPDATE, [this](const std::any&) { ShowAffordable(); });
}

void ShopEntryThumb::Populate() {
  const ShopEntry* entry = model();
  if (!entry) return;
  if (auto* t = title.Get()) t->SetText(Localization::Translate(entry->TitleKey()));
  if (auto* image = picture.Get()) image->sprite = UiSkin::Picture(entry->SpritePath(), kOfferPicturePixels);
  const bool sale = entry->IsSale();
  if (auto* t = amount.Get()) {
    const std::string gives = AmountText(*entry);
    t->node()->SetActive(!gives.empty());
    t->SetText(gives);
  }
  if (auto* t = oldPrice.Get()) {
    t->node()->SetActive(sale);
    t->SetText(sale ? entry->GetOldPriceString() : "");
    if (auto* line = strike.Get()) {
      // Measured after SetText, because the width follows the new text: a price 100 wide gets a
      // line of 100 + 2 * 12 = 124.
      engine::RectTransform::Of(line)->sizeDelta = {t->PreferredWidth() + 2 * kStrikeOverhang, kStrikeThickness};
    }
  }
  if (auto* badge = saleBadge.Get()) badge->SetActive(sale);
  UiAnchors::Claim(node(), kAnchorPrefix + entry->entryId, true);
  ShowGifts();
}

void ShopEntryThumb::ShowAffordable() {
  const ShopEntry* entry = model();
  if (!entry) return;
  // One clock reading decides both colour and text, so they cannot disagree when a gift renews
  // between two readings.
  const double now = Utils::GetCurrentTimestampFull();
  const bool free = Shop::FreeGiftLeft(*entry, now);
  if (auto* t = price.Get()) t->SetText(PlateText(*entry, now));
  // An offer the player cannot pay for yet shows its price on a grey plate;
  // a free gift shines gold.
  if (auto* p = pricePlate.Get()) {
    // The free gift is tested first, so the plate is yellow even for a player who could not pay
    // the price.
    p->sprite = UiSkin::Button(free                     ? UiSkin::ButtonColor::Yellow
                               : Shop::CanBuy(*entry) ? UiSkin::ButtonColor::Green
                                                      : UiSkin::ButtonColor::Disabled);
  }
}

void ShopEntryThumb::ShowGifts() {
  const ShopEntry* entry = model();
  if (!entry) return;
  // Comes before the check for the note, so a tile without a gift line still gets its plate
  // refreshed. A free gift can renew by time alone, with no resource message to announce it.
  ShowAffordable();
  auto* note = giftNote.Get();
  if (!note) return;
  const std::string text = GiftText(*entry, Utils::GetCurrentTimestampFull());
  note->node()->SetActive(!text.empty());
  note->SetText(text);
}

void ShopEntryThumb::Update() {
  // Unscaled time keeps the countdown moving when game time is slowed or stopped. The counter
  // restarts at zero, so a frame of 3 seconds brings one refresh, not three.
  sinceGifts_ += engine::Time::unscaledDeltaTime();
  if (sinceGifts_ < kGiftRefresh) return;
  sinceGifts_ = 0;
  ShowGifts();
}

void ShopEntryThumb::Click() {
  const ShopEntry* entry = model();
  if (!entry) return;
  if (auto* manager = PopupManager::Instance()) manager->OpenPopup(kPopup, *entry);
}

ShopEntryThumb* ShopEntryThumb::Build(engine::Node* parent) {
  engine::Node* node = Widgets::MakeLayoutItem("ShopEntryThumb", parent, {kWidth, kHeight});
  auto* face = node->AddBehaviour<engine::Image>();
  face->sprite = UiSkin::PanelFrame();
  face->type = engine::Image::Type::Sliced;
  auto* button = node->AddBehaviour<engine::Button>();
  button->targetGraphic = face;
  auto* thumb = node->AddBehaviour<ShopEntryThumb>();

  auto* titleText = Widgets::MakeLabel(node, "Title", "", UiSkin::kSmallTextSize, UiSkin::kInk);
  titleText->bestFit = true;
  engine::RectTransform::Of(titleText->node())->Place({0.5f, 1}, {0, -22}, {kWidth - 40, 56});
  thumb->title = titleText;

  auto* glow = Widgets::MakeQuad(node, "Glow", {1, 0.93f, 0.6f, 0.55f});
  glow->sprite = UiSkin::Picture("UI/glow", kOfferPicturePixels);
  // Decorations do not catch touches, so a tap on them is left to the button on the tile's face.
  glow->raycastTarget = false;
  engine::RectTransform::Of(glow->node())->Place({0.5f, 1}, {0, -66}, {kPictureSize + 30, kPictureSize});
  auto* image = Widgets::MakePicture(node, "Picture", nullptr);
  engine::RectTransform::Of(image->node())->Place({0.5f, 1}, {0, -74}, {kPictureSize, kPictureSize - 16});
  thumb->picture = image;

  auto* old = Widgets::MakeLabel(node, "OldPrice", "", UiSkin::kSmallTextSize * 0.9f, UiSkin::kInk);
  old->wrap = false;
  engine::RectTransform::Of(old->node())->Place({0.5f, 0}, {0, 102}, {kWidth - 40, 40});
  // A child of the old price, so switching off that text in Populate hides the line too.
  auto* line = Widgets::MakeQuad(old->node(), "Strike", kStrikeColor);
  line->raycastTarget = false;
  engine::RectTransform::Of(line->node())->Place({0.5f, 0.5f}, {0, 0}, {100, kStrikeThickness});
  line->node()->transform.localRotationZ = 8;
  thumb->oldPrice = old;
  thumb->strike = line->node();

  auto* plate = Widgets::MakeQuad(node, "PricePlate", engine::Rgba::White());
  plate->sprite = UiSkin::Button(UiSkin::ButtonColor::Green);
  plate->type = engine::Image::Type::Sliced;
  plate->raycastTarget = false;
  // The plate reaches from 22 to 22 + 78 = 100 above the bottom edge, exactly where kNoteBottom
  // starts the gift line; if one moves, the other must follow.
  engine::RectTransform::Of(plate->node())->Place({0.5f, 0}, {0, 22}, {kWidth - 50, 78});
  auto* priceText = Widgets::MakeLabel(plate->node(), "Price", "", UiSkin::kButtonTextSize * 0.85f, UiSkin::kLightText);
  priceText->wrap = false;
  engine::RectTransform::Of(priceText->node())->Stretch(8, 12, 8, 4);
  thumb->price = priceText;
  thumb->pricePlate = plate;

  auto* sale = Widgets::MakeQuad(node, "Sale", kSaleColor);
  sale->sprite = UiSkin::Button(UiSkin::ButtonColor::Red);
  sale->type = engine::Image::Type::Sliced;
  sale->raycastTarget = false;
  engine::RectTransform::Of(sale->node())->Place({1, 1}, {14, 14}, {150, 60});
  sale->node()->transform.localRotationZ = -12;
  auto* saleText = Widgets::MakeLabel(sale->node(), "Text", "shop.sale", UiSkin::kSmallTextSize * 0.85f, UiSkin::kLightText);
  engine::RectTransform::Of(saleText->node())->Stretch(6, 8, 6, 2);
  thumb->saleBadge = sale->node();

  auto* gift = Widgets::MakeLabel(node, "Gift", "", UiSkin::kSmallTextSize * 0.75f, kGiftColor);
  gift->bestFit = true;
  engine::RectTransform::Of(gift->node())->Place({0.5f, 0}, {0, kNoteBottom}, {kWidth - 24, kNoteHeight});
  thumb->giftNote = gift;

  auto* gives = Widgets::MakeLabel(node, "Amount", "", UiSkin::kSmallTextSize, UiSkin::kInk);
  gives->wrap = false;
  gives->bestFit = true;
  gives->bold = true;
  engine::RectTransform::Of(gives->node())->Place({0.5f, 0}, {0, kAmountBottom}, {kWidth - 30, 48});
  thumb->amount = gives;

  // The listener holds the tile weakly, so a click after the tile is gone does nothing.
  engine::Weak<ShopEntryThumb> self = thumb;
  button->onClick.AddListener([self] { if (self) self->Click(); });
  return thumb;
}

}  // namespace drumfield

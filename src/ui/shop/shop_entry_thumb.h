#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/shop.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// One offer tile of the shop: picture, title, price, the crossed-out old
// price of a sale, what an offer of plain resources gives ("1,000 gold") and,
// for offers with gifts, what the gifts are up to. While a free gift is
// left the tile offers only that: its plate says "Free", not the price.
// A tap opens "ShopPopup" with the offer.
class ShopEntryThumb : public CommonWithModel<ShopEntry> {
 public:
  static constexpr const char* kPopup = "ShopPopup";
  static constexpr const char* kAnchorPrefix = "offer.";
  static constexpr float kWidth = 300;
  static constexpr float kHeight = 400;

  engine::Weak<engine::Text> title;
  engine::Weak<engine::Image> picture;
  engine::Weak<engine::Text> price;
  engine::Weak<engine::Image> pricePlate;
  engine::Weak<engine::Text> oldPrice;
  // The line through the old price, and the sale ribbon.
  engine::Weak<engine::Node> strike;
  engine::Weak<engine::Node> saleBadge;
  // The gifts left for advertisements and the time until the free gift renews.
  engine::Weak<engine::Text> giftNote;
  // What an offer of plain resources gives, amount and icon.
  engine::Weak<engine::Text> amount;

  void Awake() override;
  void Populate() override;
  using Common::Populate;
  void Update() override;
  void Click();

  // An empty tile under `parent`.
  static ShopEntryThumb* Build(engine::Node* parent);
  // What the gift line of an offer says at `now`: "" for an offer without
  // gifts and while its free gift is left (the plate says so then).
  static std::string GiftText(const ShopEntry& entry, double now);
  // What the plate says at `now`: "Free" while a free gift is left, else the price.
  static std::string PlateText(const ShopEntry& entry, double now);
  // The amounts an offer gives when none of its content is a chest ("" else),
  // written in full: a player weighs 1,000 gold against 2,000.
  static std::string AmountText(const ShopEntry& entry);

 private:
  void ShowGifts();
  void ShowAffordable();
  float sinceGifts_ = 0;
};

}  // namespace drumfield

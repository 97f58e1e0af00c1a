#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/shop.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// One offer tile of the shop: picture, title, price, the crossed-out old
// price of a sale and, for offers with gifts, what the gifts are up to.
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
  // "Free!" or the time until the gifts renew.
  engine::Weak<engine::Text> giftNote;

  void Awake() override;
  void Populate() override;
  using Common::Populate;
  void Update() override;
  void Click();

  // An empty tile under `parent`.
  static ShopEntryThumb* Build(engine::Node* parent);
  // What the gift line of an offer says at `now`, "" for an offer without gifts.
  static std::string GiftText(const ShopEntry& entry, double now);

 private:
  void ShowGifts();
  void ShowAffordable();
  float sinceGifts_ = 0;
};

}  // namespace drumfield

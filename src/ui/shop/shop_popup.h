#pragma once
#include <functional>

#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/shop.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The popup of one offer: its picture, what it may hold (a line per range),
// and the buy button, or the not-enough button when the balances fall
// short. An offer with gifts says one thing at a time: while its free gift
// is left it offers only that; once it is taken, the price, a gift for
// watching an advertisement while any is left, and when the free gift renews.
class ShopPopup : public CommonWithModel<ShopEntry> {
 public:
  static constexpr const char* kName = "ShopPopup";
  static constexpr const char* kErrorSound = "error";
  static constexpr const char* kBuyAnchor = "buy";
  static constexpr float kLineHeight = 76;

  engine::Weak<engine::Node> buyButton;
  engine::Weak<engine::Node> notEnoughButton;
  engine::Weak<engine::Text> buyText;
  engine::Weak<engine::Text> notEnoughText;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Image> picture;
  // "May contain:" over a chest's lines, "You get:" over fixed amounts.
  engine::Weak<engine::Text> contentsLabel;
  // The content lines go here.
  engine::Weak<engine::Node> contentList;
  engine::Weak<engine::Node> freeGiftButton;
  engine::Weak<engine::Node> adGiftButton;
  engine::Weak<engine::Text> giftNote;
  // Advertisements live beside this floor; the lobby hands them in.
  std::function<bool()> adReady;
  std::function<engine::Promise<>()> showAd;

  static constexpr float kGiftRefreshSeconds = 1;

  void Awake() override;
  // The renewal time counts down while the popup is open.
  void Update() override;
  void Populate() override;
  using Common::Populate;
  void Buy();
  void NotEnough();
  void TakeFreeGift();
  void WatchAdForGift();

  // The popup under `canvas`, hidden.
  static ShopPopup* Build(engine::Node* canvas);

 private:
  // Closes the popup, then hands out the offer's content.
  void Deliver(const ShopEntry& entry);
  void ShowGifts();
  float sinceGifts_ = 0;
};

}  // namespace drumfield

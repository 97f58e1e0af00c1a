#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

class CardBurst;
class UnitDetailsAvatar;

// The card popup: the card's picture, level, rarity, description and stat
// rows, the price of its next level against what the player holds, and the
// buttons that upgrade or summon it and put it into its deck.
class HeroPopup : public CommonWithModel<ResourceId>, public SingleInstance<HeroPopup> {
 public:
  static constexpr const char* kName = "HeroPopup";
  static constexpr const char* kReplacePopup = "ReplacePopup";
  static constexpr const char* kInfoPopup = "HeroInfoPopup";
  static constexpr const char* kUpgradeAnchor = "heropopup.upgrade";
  static constexpr const char* kToDeckAnchor = "heropopup.todeck";
  static constexpr const char* kSummonAnchor = "heropopup.summon";
  static constexpr const char* kCloseAnchor = "heropopup.close";
  static constexpr const char* kUpgradeSound = "upgrade";
  static constexpr const char* kToDeckSound = "toDeck";
  static constexpr const char* kErrorSound = "error";
  static constexpr int kUpgradeParticles = 60;
  // A second tap while the burst still plays is the same tap: no upgrade
  // may be paid twice by a hurried finger.
  static constexpr float kUpgradeSettleSeconds = 0.8f;
  static constexpr float kLevelPopSeconds = 0.5f;
  static constexpr float kLevelPopScale = 0.5f;


  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> descText;
  engine::Weak<engine::Text> levelText;
  engine::Weak<engine::Text> rarityText;
  engine::Weak<engine::Text> findInWorld;
  engine::Weak<engine::Text> goldText;
  engine::Weak<engine::Text> heroPartsText;
  // Over the two price bars: which step they price ("Price of level 2").
  engine::Weak<engine::Text> priceTitle;
  engine::Weak<UnitDetailsAvatar> avatar;
  std::vector<engine::Weak<engine::Node>> leaderMarks;
  engine::Weak<engine::Node> alreadyInDeck;
  engine::Weak<engine::Node> takeToDeck;
  engine::Weak<engine::Node> lockedBlock;
  engine::Weak<engine::Node> upgradeBlock;
  engine::Weak<engine::Node> upgradeReadyButton;
  engine::Weak<engine::Node> upgradePendingButton;
  engine::Weak<engine::Node> summonButton;
  engine::Weak<engine::Node> noSummonButton;
  engine::Weak<engine::Node> statList;
  engine::Weak<engine::Slider> heroPartsSlider;
  engine::Weak<engine::Slider> goldSlider;
  engine::Weak<CardBurst> ps;
  engine::Weak<engine::Image> rarityImage;

  void Awake() override;
  void OnDestroy() override;
  void Populate() override;
  using Common::Populate;
  // Upgrades or summons the card when the price is met, else plays "error";
  // a tap while the last upgrade still settles plays "error" too.
  void Updgrade();
  void PendingUpgrade();
  // Puts the card into its deck, or opens the slot chooser when it is full.
  void ToDeck();
  void OpenInfoPopup();
  void Close();

  static engine::Node* Build(engine::Node* canvas);

 private:
  // A button that writes the next level's price beside its word.
  struct PriceCaption {
    engine::Weak<engine::Text> text;
    std::string key;
    // The price is met: the plain price; else what is held against it.
    bool ready = false;
  };
  std::vector<PriceCaption> priceCaptions_;

  // Redraws, climbing the stat rows from `before` (the values shown before
  // an upgrade) to the new ones.
  void PopulateFrom(const std::vector<std::pair<int, double>>& before);
  void PopLevel();
  float settledAt_ = -1;
};

}  // namespace drumfield

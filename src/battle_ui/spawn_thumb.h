#pragma once
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include <optional>

#include "src/battle/card_refusal.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace engine {
class Node;
}

namespace drumfield {

class Anchor;
struct BattleCard;

// One card of the battle hand: portrait, mana price, the veil while the
// player lacks mana, the shrink and cooldown veil after use, and the glow
// while it can be played. Its model is the card's unit or spell id. The card
// decides nothing itself: the price, the cooldown and whether it may be
// played are the battle core's answers.
class SpawnThumb : public CommonWithModel<ResourceId> {
 public:
  static constexpr float kCoolingScale = 0.8f;
  // The scale closes this share of the gap per second (times the frame time).
  static constexpr float kScaleEaseRate = 10;
  static constexpr float kUnaffordableIconAlpha = 0.5f;
  // A refused card shakes this far (degrees) for this long, its price red.
  static constexpr float kShakeDegrees = 9;
  static constexpr float kShakeSeconds = 0.35f;
  static constexpr int kShakeSwings = 3;
  static inline const engine::Rgba kRefusedPriceColor{1, 0.25f, 0.2f, 1};
  static constexpr const char* kErrorSound = "error";

  engine::Image* icon = nullptr;
  // The share of the price still missing; 0 means affordable.
  engine::Image* fill = nullptr;
  engine::Text* price = nullptr;
  engine::Text* level = nullptr;
  engine::Node* glow = nullptr;
  engine::Image* fillCooldown = nullptr;
  Anchor* manaPriceAnchor = nullptr;
  bool isLeader = false;

  // Seconds of cooldown left, and after each play (the battle's card).
  float cooldown() const;
  float maxCooldown() const;

  void Start() override;
  void Update() override;
  void Populate() override;
  using Common::Populate;

  void Actualize();
  // Affordable and cooled down.
  bool IsReady() const;
  // Why a press would be turned down now, if it would: the battle's answer
  // for the card wherever it would be dropped.
  std::optional<CardRefusal> Refusal() const;
  // Tells the player the card was turned down: the error sound, a shake, the
  // price flashing red and a toast with the reason.
  void Refuse(CardRefusal why);
  bool IsSpell() const { return id_ > ResourceId::SpellsMarker && id_ < ResourceId::RarityMarker; }
  // Plays the card on `position` through the battle's door; a refusal is
  // told the player (a spell with nothing under it names the reason).
  void Act(engine::Int2 position);
  void Click() {}
  void Act() {}

  ResourceId Id() const { return id_; }
  // The card's mana price.
  double ManaPrice() const;

 private:
  // The battle's card of this id, or null outside a battle.
  const BattleCard* Card() const;
  static float CurrentMana();

  ResourceId id_ = ResourceId::None;
  // The price's own colour, taken before the first flash.
  std::optional<engine::Rgba> priceColor_;
  float refusedFor_ = 0;
};

}  // namespace drumfield

#pragma once
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace engine {
class Node;
}

namespace drumfield {

class Anchor;

// One card of the battle hand: portrait, mana price, the veil while the
// player lacks mana, the shrink and cooldown veil after use, and the glow
// while it can be played. Its model is the card's unit or spell id.
class SpawnThumb : public CommonWithModel<ResourceId> {
 public:
  static constexpr float kCoolingScale = 0.8f;
  // The scale closes this share of the gap per second (times the frame time).
  static constexpr float kScaleEaseRate = 10;
  static constexpr float kUnaffordableIconAlpha = 0.5f;

  engine::Image* icon = nullptr;
  // The share of the price still missing; 0 means affordable.
  engine::Image* fill = nullptr;
  engine::Text* price = nullptr;
  engine::Node* glow = nullptr;
  engine::Image* fillCooldown = nullptr;
  Anchor* manaPriceAnchor = nullptr;
  float cooldown = 0;
  float maxCooldown = 0;
  bool isLeader = false;

  void Start() override;
  void Update() override;
  void Populate() override;
  using Common::Populate;

  void Actualize();
  bool IsReady() const;
  void Act(engine::Int2 position);
  void Click() {}
  void Act() {}

  ResourceId Id() const { return id_; }
  // The card's mana price in the catalogue.
  double ManaPrice() const;

 private:
  bool TryAct(ResourceId oid, engine::Int2 position);
  static float CurrentMana();

  ResourceId id_ = ResourceId::None;
};

}  // namespace drumfield

#pragma once
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class CardBurst;
class UnitDetailsAvatar;

// The new card of the collection, shown by the lobby's popup queue when a
// card becomes owned.
class UnlockPopup : public CommonWithModel<ResourceId> {
 public:
  static constexpr const char* kName = "UnlockPopup";
  static constexpr int kBurstSparks = 40;

  engine::Weak<UnitDetailsAvatar> avatar;
  engine::Weak<engine::Text> title;
  engine::Weak<engine::Text> unitTitle;
  engine::Weak<CardBurst> burst;

  void Populate() override;
  using Common::Populate;
  void Click();

  static engine::Node* Build(engine::Node* canvas);
};

}  // namespace drumfield

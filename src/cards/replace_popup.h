#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

struct ReplacePopupModel {
  // The card to put in.
  ResourceId newUnit = ResourceId::None;
  // The deck cards it may take the place of.
  std::vector<ResourceId> slots;
};

// The deck slot chooser of a full deck: the card that goes out is the one
// the player taps; closing it changes nothing.
class ReplacePopup : public CommonWithModel<ReplacePopupModel> {
 public:
  static constexpr const char* kName = "ReplacePopup";
  static constexpr const char* kSlotAnchorPrefix = "replace.";
  static constexpr const char* kToDeckSound = "toDeck";

  engine::Weak<engine::Node> list;
  engine::Weak<engine::Image> newIcon;

  void Populate() override;
  using Common::Populate;
  // Puts `newUnit` at the position of `oldUnit` in whichever deck holds it.
  void Replace(ResourceId oldUnit);
  void Close();

  static engine::Node* Build(engine::Node* canvas);
};

// One deck card offered in the chooser.
class ReplaceThumb : public CommonWithModel<ResourceId> {
 public:
  engine::Weak<engine::Image> icon;

  void Populate() override;
  using Common::Populate;
  void Click();
};

}  // namespace drumfield

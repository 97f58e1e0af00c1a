#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The popup of one reward just received: its picture, name and count.
class NewResourcePopup : public CommonWithModel<ContentObject<ResourceId>> {
 public:
  static constexpr const char* kName = "NewResourcePopup";

  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> contentTitleText;
  engine::Weak<engine::Text> countText;

  void Populate() override;
  using Common::Populate;
  void Click();

  // The popup under `canvas`, hidden.
  static engine::Node* Build(engine::Node* canvas);
};

// One line of a range of rewards ("Gold 10—600").
class ContentLine : public CommonWithModel<ContentRangeObject<ResourceId>> {
 public:
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> label;
  engine::Weak<engine::Text> value;

  void Populate() override;
  using Common::Populate;

  // A line of `height` under `parent` (for lists of an offer's contents).
  static ContentLine* Build(engine::Node* parent, float height);
};

}  // namespace drumfield

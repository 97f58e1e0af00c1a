#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

struct BriefUnitThumbModel {
  ResourceId resource = ResourceId::None;
  double count = 0;
  int level = 0;
};

// The small tile of one card or currency in a list: its picture on a frame
// of the card's rarity, the count beneath and the level on a badge.
class BriefUnitThumb : public CommonWithModel<BriefUnitThumbModel> {
 public:
  static constexpr engine::Vec2 kSize{180, 220};

  engine::Weak<engine::Image> frame;
  engine::Weak<engine::Image> avatar;
  engine::Weak<engine::Text> count;
  engine::Weak<engine::Node> levelBadge;
  engine::Weak<engine::Text> level;

  void Populate() override;
  using Common::Populate;

  // One tile under `parent`, filled from `model`; place it with its RectTransform.
  static BriefUnitThumb* Make(engine::Node* parent, const BriefUnitThumbModel& model);
};

}  // namespace drumfield

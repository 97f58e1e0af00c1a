#pragma once
#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/ui/rewards/resource_blocks.h"

namespace drumfield {

// One item of a chest being opened: it pops up as a card line or a plain
// line and, once grown, sends its count flying to the counters. The item was
// credited when the chest was rolled; this only presents it.
class AddingResource : public CommonWithModel<ContentObject<ResourceId>> {
 public:
  static constexpr float kGrowSeconds = 0.25f;

  engine::Weak<SimpleResourceBlock> simpleResourceBlock;
  engine::Weak<HeroResourceBlock> heroPartBlock;

  void Populate() override;
  using Common::Populate;
  // Whether the shown item has been presented to the counters yet.
  bool Presented() const { return presented_; }

 private:
  void Present();

  bool presented_ = true;
  int generation_ = 0;
};

}  // namespace drumfield

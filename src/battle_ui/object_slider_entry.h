#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

struct ObjectSliderEntryModel {
  // The fill's colour.
  engine::Rgba color;
  // The background's colour.
  engine::Rgba backColor;
  // The fill amount before clamping: below 0 is empty, above 1 is full.
  float innerValue = 0;
};

// One box of an ObjectSlider: a background and a fill over it.
class ObjectSliderEntry : public CommonWithModel<ObjectSliderEntryModel> {
 public:
  engine::Weak<engine::Image> back;
  engine::Weak<engine::Image> fill;

  void Populate() override;
  using CommonWithModel::Populate;
};

}  // namespace drumfield

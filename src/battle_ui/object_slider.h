#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/templates.h"
#include "src/battle_ui/object_slider_entry.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

struct ObjectSliderModel {
  // The amount to show: each box holds one unit of it.
  float value = 0;
  // The number of boxes shown.
  int32_t max = 0;
  // A full box.
  engine::Rgba boxColor;
  // The box being filled.
  engine::Rgba halfedColor;
  // Every box's background.
  engine::Rgba boxDisabledColor;
};

// A row of boxes, one per whole unit of `max`, each filled by its share of
// `value`. Boxes are made as the maximum first needs them and only hidden
// when it shrinks, so a changing maximum never rebuilds the row.
class ObjectSlider : public CommonWithModel<ObjectSliderModel> {
 public:
  // One box; its top node carries an ObjectSliderEntry.
  engine::ObjectTemplate boxTemplate;
  // Whether the placeholder children have been cleared.
  bool inited = false;
  // The boxes made so far, in order.
  std::vector<engine::Weak<ObjectSliderEntry>> list;

  void Populate() override;
  using CommonWithModel::Populate;
};

}  // namespace drumfield

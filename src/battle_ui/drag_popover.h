#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/behaviours/single_instance.h"

namespace engine {
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace drumfield {

class UnitData;

struct DragPopoverModel {
  // The units the dragged card would affect.
  std::vector<UnitData*> targets;
};

// The small tag that floats above the pointer while a spell is dragged over
// any cell of the battlefield: how many units the spell would hit there
// (they light up on the field), or that nothing is there for it.
class DragPopover : public CommonWithModel<DragPopoverModel>, public SingleInstance<DragPopover> {
 public:
  // The tag floats this far above the pointer, in canvas units.
  static constexpr float kHeightAbovePointer = 100;
  static inline const engine::Rgba kTargetsColor{1, 1, 1, 1};
  static inline const engine::Rgba kNoTargetColor{1, 0.72f, 0.6f, 1};
  // The tag's text for `targets` units under the spell.
  static std::string TargetsText(size_t targets);

  engine::RectTransform* rt = nullptr;
  engine::RectTransform* canvas = nullptr;
  // What is shown and hidden; the popover's own node keeps running.
  engine::Node* body = nullptr;
  // How many units the spell would hit, when the look has a place for it.
  engine::Text* targetsText = nullptr;

  void Awake() override;
  // After every update: a release in this frame already hides the tag.
  void LateUpdate() override;
  void Populate() override;
  using Common::Populate;

  bool IsShown() const;
};

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/battle/unit_enums.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class ObjectSlider;

struct StatThumbModel {
  StatId stat = StatId::None;
  // Boxes instead of a number.
  bool boxes = false;
  // The stat at the current level.
  double value = 0;
  // What the next level adds.
  double bonusDiffValue = 0;
  // The number of boxes.
  double maxValue = 0;
  engine::Rgba boxColor{1, 0.8f, 0, 1};
  engine::Rgba boxDisabledColor{0.2f, 0.2f, 0.2f, 1};
};

// One stat line of the card popup: icon, name, and the value now with the
// gain of the next level, as a number or as whole boxes.
class StatThumb : public CommonWithModel<StatThumbModel> {
 public:
  static constexpr engine::Vec2 kSize{820, 74};
  // How long a row takes to climb from the old value to the new one.
  static constexpr float kClimbSeconds = 0.6f;

  engine::Weak<engine::Image> icon;
  engine::Weak<ObjectSlider> boxSlider;
  engine::Weak<engine::Node> textValues;
  engine::Weak<engine::Text> currentValueText;
  engine::Weak<engine::Text> bonusDiffValueText;
  engine::Weak<engine::Text> statNameText;
  engine::Weak<engine::Node> upgradeSign;

  void Populate() override;
  using Common::Populate;
  // Shows `from` at once and climbs to the model's value, so an upgrade can
  // be seen landing on the row.
  void AnimateFrom(double from);

  static StatThumb* Make(engine::Node* parent, const StatThumbModel& model);

 private:
  std::string FormatStat(double value, bool bonus);
  void ShowValue(double value);
};

}  // namespace drumfield

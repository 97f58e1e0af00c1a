#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// Shows the slider on its own node as a whole percentage: `prefix` + "38%".
class SliderValueText : public Common {
 public:
  std::string prefix;
  engine::Weak<engine::Text> text;

  void Actualize();
  // The percentage text of a slider value, halves going to the even neighbour.
  static std::string Percent(float value);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Weak<engine::Slider> slider_;
  int listenerId_ = 0;
};

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/common_with_model.h"

namespace drumfield {

// Picks one language (its model, a language code) in the settings popup.
class LanguageButton : public CommonWithModel<std::string> {
 public:
  static constexpr const char* kIconFolder = "Localization/Icons/";

  engine::Weak<engine::Node> selected;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> text;

  void Populate() override;
  using Common::Populate;
  void Click();

  void Update() override;
};

}  // namespace drumfield

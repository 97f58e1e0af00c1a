#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// One language of the settings popup; its model is a language code ("ru-RU").
class LanguageButton : public CommonWithModel<std::string> {
 public:
  static constexpr const char* kIconFolder = "Localization/Icons/";

  engine::Weak<engine::Node> selected;
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> text;

  using CommonWithModel<std::string>::Populate;
  // The language's flag and its name in its own language.
  void Populate() override;
  // Chooses this language.
  void Click();
  // The selection mark follows the current language.
  void Update() override;
};

}  // namespace drumfield

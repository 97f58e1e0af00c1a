#pragma once
#include <string>

#include "src/framework/behaviours/common.h"

namespace drumfield {

// Keeps the text control on its node translated: prefix + text of `key` +
// suffix, refreshed on every language switch and whenever it is enabled.
class LocalizedText : public Common {
 public:
  std::string key;
  std::string prefix;
  std::string suffix;

  void Awake() override;
  void OnEnable() override;
  void Refresh();
};

}  // namespace drumfield

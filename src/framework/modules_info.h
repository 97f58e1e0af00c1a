#pragma once
#include <string>

#include "src/framework/common.h"

namespace drumfield {

// Shows start-up progress in development builds: one line per module,
// opaque white when started and translucent while waiting.
class ModulesInfo : public Common {
 public:
  void Awake() override;
  // The rich text of the current progress.
  const std::string& Text() const { return text_; }
  static std::string BuildText();

 private:
  void Redraw();
  std::string text_;
};

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/object.h"
#include "src/framework/behaviours/common.h"

namespace engine {
class Text;
}

namespace drumfield {

// Shows start-up progress in development builds on its text child: one
// line per module, opaque white when started and translucent while waiting.
// It draws what has started so far as soon as it starts, then on every
// progress message; modules started before the scene was built count too.
class ModulesInfo : public Common {
 public:
  void Awake() override;
  void Start() override;
  // The rich text of the current progress.
  const std::string& Text() const { return text_; }
  static std::string BuildText();

 private:
  void Redraw();
  std::string text_;
  engine::Weak<engine::Text> label_;
};

}  // namespace drumfield

/*
 * Declares the view of a single toast: whoever builds it wires up the references, and Populate
 * shows the event and starts the toast's lifetime.
 */
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/ui/toast_event.h"

namespace drumfield {

// A short note that disappears on its own.
class Toast : public CommonWithModel<ToastEvent> {
 public:
  // Counted from Populate, not from the node's creation.
  static constexpr float kLifetimeSeconds = 4.0f;

  // May stay unset; Populate then skips the icon.
  engine::Weak<engine::Image> icon;
  engine::Weak<engine::Text> text;

  void Populate() override;
  using Common::Populate;
};

}  // namespace drumfield

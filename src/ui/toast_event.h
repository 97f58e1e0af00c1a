#pragma once
#include <string>

#include "engine/render/sprite.h"

namespace drumfield {

// A short message shown by every toast place of the loaded scenes; published
// as the data of the text key "TOAST_EVENT".
struct ToastEvent {
  static constexpr const char* kMessageKey = "TOAST_EVENT";

  std::string message;
  // Removes the toasts already shown first.
  bool oneAtTime = false;
  engine::SpritePtr sprite;
};

}  // namespace drumfield

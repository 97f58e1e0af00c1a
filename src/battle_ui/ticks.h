#pragma once
#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/scene/templates.h"

namespace drumfield {

// Repeats a tick mark under its node, such as the divisions of a gauge.
class Ticks : public engine::Behaviour {
 public:
  static constexpr int32_t kDefaultCount = 8;

  int32_t count = kDefaultCount;
  engine::ObjectTemplate tickTemplate;

  void Start() override;
  // Replaces every child by `c` ticks (none when `c` is not positive).
  void SetTicks(int c);
};

}  // namespace drumfield

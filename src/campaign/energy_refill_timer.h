#pragma once
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The time until energy next refills, under the lobby's energy bar; empty
// while energy is full.
class EnergyRefillTimer : public Common {
 public:
  static constexpr float kRefreshSeconds = 1;

  engine::Weak<engine::Text> energyTime;

  void Awake() override;
  // The first reading shows with the lobby's first frame, not a tick later.
  void Start() override;
  void Populate() override;
  using Common::Populate;

 private:
  engine::Routine Tick();
};

}  // namespace drumfield

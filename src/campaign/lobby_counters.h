#pragma once
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The lobby's plain balance counters: gold, gems, and energy with the time
// to its next refill.
class LobbyCounters : public Common {
 public:
  static constexpr float kRefreshSeconds = 1;

  engine::Weak<engine::Text> gold, gems, energy, energyTime;

  void Awake() override;
  void Populate() override;
  using Common::Populate;

 private:
  engine::Routine Tick();
};

}  // namespace drumfield

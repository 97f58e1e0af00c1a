#pragma once
#include "engine/core/routine.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// Runs the refill of the balances: once as soon as it starts, then every
// minute of real time, so refills keep coming while the game is paused.
class PlayerResourceGO : public Common {
 public:
  void Start() override;
  void Check();

 private:
  engine::Routine CheckRepeatedly();
};

}  // namespace drumfield

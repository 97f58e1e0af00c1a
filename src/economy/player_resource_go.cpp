/*
 * Drives PlayerResources::CheckRefills from an endless routine that checks first and waits
 * afterwards, so a refill already due is credited without delay.
 */
#include "src/economy/player_resource_go.h"

#include "src/economy/player_resources.h"

namespace drumfield {

void PlayerResourceGO::Start() { StartRoutine(CheckRepeatedly()); }

void PlayerResourceGO::Check() { PlayerResources::CheckRefills(); }

engine::Routine PlayerResourceGO::CheckRepeatedly() {
  while (true) {
    Check();
    co_await engine::RealSeconds(PlayerResources::kRefillCheckInterval);
  }
}

}  // namespace drumfield

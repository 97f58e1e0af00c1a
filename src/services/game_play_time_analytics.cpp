#include "src/services/game_play_time_analytics.h"

#include "src/services/analytics.h"

namespace drumfield {

ModuleTypes GamePlayTimeAnalytics::GetDependencies() { return ModuleTypesOf<Analytics>(); }

engine::Promise<> GamePlayTimeAnalytics::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

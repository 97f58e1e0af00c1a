#include "src/economy/player_resources.h"

#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes PlayerResources::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> PlayerResources::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

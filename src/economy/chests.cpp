#include "src/economy/chests.h"

#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {

ModuleTypes Chests::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile, PlayerResources, Units>(); }

engine::Promise<> Chests::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

#include "src/economy/glory_path.h"

#include "src/economy/player_resources.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {

ModuleTypes GloryPath::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile, PlayerResources>(); }

engine::Promise<> GloryPath::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

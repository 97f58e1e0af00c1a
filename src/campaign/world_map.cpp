#include "src/campaign/world_map.h"

#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes WorldMap::GetDependencies() { return ModuleTypesOf<LocalProfile>(); }

engine::Promise<> WorldMap::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

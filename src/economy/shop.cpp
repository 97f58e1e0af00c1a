#include "src/economy/shop.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {

ModuleTypes Shop::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Shop::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

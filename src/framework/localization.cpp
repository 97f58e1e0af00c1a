/*
 * Makes localization wait for the configuration and profile modules; its own start has no work and
 * resolves at once.
 */
#include "src/framework/localization.h"

#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes Localization::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Localization::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

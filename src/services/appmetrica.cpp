#include "src/services/appmetrica.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/services/analytics.h"

namespace drumfield {

ModuleTypes Appmetrica::GetDependencies() { return ModuleTypesOf<Analytics, LocalConfig, LocalProfile>(); }

engine::Promise<> Appmetrica::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

#include "src/services/appsflyer.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/services/analytics.h"

namespace drumfield {

ModuleTypes Appsflyer::GetDependencies() { return ModuleTypesOf<Analytics, LocalConfig, LocalProfile>(); }

engine::Promise<> Appsflyer::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

#include "src/services/analytics.h"

#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes Analytics::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Analytics::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

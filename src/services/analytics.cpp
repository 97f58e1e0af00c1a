#include "src/services/analytics.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {

ModuleTypes Analytics::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Analytics::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

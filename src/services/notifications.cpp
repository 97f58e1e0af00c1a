#include "src/services/notifications.h"

#include "src/framework/documents/local_config.h"

namespace drumfield {

ModuleTypes Notifications::GetDependencies() { return ModuleTypesOf<LocalConfig>(); }

engine::Promise<> Notifications::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

#include "src/services/custom_gameplay_notifications.h"

#include "src/services/notifications.h"

namespace drumfield {

ModuleTypes CustomGameplayNotifications::GetDependencies() { return ModuleTypesOf<Notifications>(); }

engine::Promise<> CustomGameplayNotifications::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

#include "src/economy/lucky_wheel.h"

#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes LuckyWheel::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> LuckyWheel::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

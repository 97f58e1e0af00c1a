/*
 * Registers the wheel as a module that depends on the config and profile documents, resolves at
 * once on start and defines its two empty records.
 */
#include "src/economy/lucky_wheel.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

ModuleTypes LuckyWheel::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> LuckyWheel::Initialize() {
  return engine::Promise<>::Resolved();
}

DRUMFIELD_RECORD_DEFINE(LuckyWheelData)
DRUMFIELD_RECORD_DEFINE(LuckyWheelConfig)

}  // namespace drumfield

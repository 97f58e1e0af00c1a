#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/json_record.h"
#include "src/framework/module_data.h"

namespace drumfield {

// The wheel keeps no state yet; its records exist so the documents carry them.
struct LuckyWheelData : ModuleData {
  DRUMFIELD_RECORD(LuckyWheelData, ModuleData)
};

struct LuckyWheelConfig : ModuleConfig {
  DRUMFIELD_RECORD(LuckyWheelConfig, ModuleConfig)
};

class LuckyWheel : public GameModuleConfigured<LuckyWheelData, LuckyWheelConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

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

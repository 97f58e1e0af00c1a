#pragma once
#include "src/framework/modules/game_module.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

class CustomGameplayNotifications : public GameModule {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

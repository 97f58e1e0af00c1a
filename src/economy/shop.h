#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct ShopData : ModuleData {};
struct ShopConfig : ModuleConfig {};

class Shop : public GameModuleConfigured<ShopData, ShopConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

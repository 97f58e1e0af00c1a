#pragma once
#include "src/framework/game_module_profiled.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct SoundSettings : ModuleData {};

class Sound : public GameModuleProfiled<SoundSettings> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

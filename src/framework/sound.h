#pragma once
#include "src/framework/game_module_profiled.h"
#include "src/framework/json_record.h"
#include "src/framework/module_data.h"

namespace drumfield {

// The player's sound volume, 0 … 1, saved in the profile.
struct SoundSettings : ModuleData {
  float volume = 1;
  DRUMFIELD_RECORD(SoundSettings, ModuleData, volume)
};

class Sound : public GameModuleProfiled<SoundSettings> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

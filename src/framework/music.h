#pragma once
#include "src/framework/game_module_profiled.h"
#include "src/framework/json_record.h"
#include "src/framework/module_data.h"

namespace drumfield {

// The player's music volume, 0 … 1, saved in the profile.
struct MusicSettings : ModuleData {
  float volume = 1;
  DRUMFIELD_RECORD(MusicSettings, ModuleData, volume)
};

class Music : public GameModuleProfiled<MusicSettings> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

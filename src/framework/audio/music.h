#pragma once
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "src/framework/modules/game_module_profiled.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// The player's music volume, 0 … 1, saved in the profile.
struct MusicSettings : ModuleData {
  float volume = 1;
  DRUMFIELD_RECORD(MusicSettings, ModuleData, volume)
};

// One music track at a time at the saved music volume. A track asked for
// before the module has started plays, looping, once it starts.
class Music : public GameModuleProfiled<MusicSettings> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // Asking for the track already playing lets it go on.
  static void Play(const std::string& music, bool loop = true);
  static void Stop();
  static void SetVolume(float volume);
  static void SlowDown() {}
  static void SlowUp() {}

  // The music source; null before the module has started.
  static engine::AudioSource* Source();
  static const std::optional<std::string>& StartMusic();
};

}  // namespace drumfield

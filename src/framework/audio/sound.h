#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/modules/game_module_profiled.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// The player's sound volume, 0 … 1, saved in the profile.
struct SoundSettings : ModuleData {
  float volume = 1;
  DRUMFIELD_RECORD(SoundSettings, ModuleData, volume)
};

// A looping sound that stays audible only while it keeps being requested and
// fades out otherwise; its source keeps playing silently.
class LoopPlayer {
 public:
  static constexpr float kKeepAliveSeconds = 0.1f;
  static constexpr float kFadeRate = 10;

  explicit LoopPlayer(engine::AudioSource* source) : auso(source) {}

  void Play();
  void Poke();
  // Every frame.
  void Advance();

  engine::Weak<engine::AudioSource> auso;
  float targetVolume = 1;
  float time = 0;
};

// Short sound effects by name, each name at most once per 0.1 s of game
// time, at the saved sound volume.
class Sound : public GameModuleProfiled<SoundSettings> {
 public:
  static constexpr float kThrottleSeconds = 0.1f;
  static constexpr const char* SoundChangeVolume = "SoundChangeVolume";

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  static void Play(const std::string& sound, float multiply = 1);
  // One of the names, chosen uniformly at random.
  static void Play(const std::vector<std::string>& sounds, float multiply = 1);
  // prefix + a whole number from min to max inclusive ("page", 1, 5).
  static void Play(const std::string& prefix, int min, int max, float multiply = 1);
  // A clip at hand, without throttle.
  static void Play(const engine::AudioClipPtr& clip, float multiply = 1);
  static void SetVolume(float volume);
  // Starts or keeps alive a looping sound.
  static void ForcePlayLoop(const std::string& sound);

  // The effect source; null before the module has started.
  static engine::AudioSource* Source();
  static const std::map<std::string, std::unique_ptr<LoopPlayer>>& Loops();
};

// On the "Sound" node: re-reads the saved volume on "SoundChangeVolume" and
// advances every looping sound each frame.
class SoundSettingsNode : public Common {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace drumfield

#include "src/ui/ui_audio.h"

#include "src/framework/music.h"
#include "src/framework/sound.h"

namespace drumfield::UiAudio {

void Play(const std::string& sound) {
  if (sound.empty()) return;
  // The effect player is not in the sound module yet; the volumes are.
}

float SoundVolume() { return Sound::Data().volume; }
float MusicVolume() { return Music::Data().volume; }
void SetSoundVolume(float volume) { Sound::Data().volume = volume; }
void SetMusicVolume(float volume) { Music::Data().volume = volume; }

}  // namespace drumfield::UiAudio

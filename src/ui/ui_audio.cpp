/*
 * Forwards the menus' audio calls to Sound and Music, reading volumes from their data and changing
 * them through their setters; Play alone adds a rule, the check for an empty name.
 */
#include "src/ui/ui_audio.h"

#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"

namespace drumfield::UiAudio {

void Play(const std::string& sound) {
  if (!sound.empty()) Sound::Play(sound, kFullVolume);
}

float SoundVolume() { return Sound::Data().volume; }
float MusicVolume() { return Music::Data().volume; }
void SetSoundVolume(float volume) { Sound::SetVolume(volume); }
void SetMusicVolume(float volume) { Music::SetVolume(volume); }

}  // namespace drumfield::UiAudio

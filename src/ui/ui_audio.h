#pragma once
#include <string>

namespace drumfield {

// The audio calls of the menus and popups, in one place.
namespace UiAudio {
constexpr float kFullVolume = 1.0f;

// Plays an effect by name at the saved sound volume; an empty name plays nothing.
void Play(const std::string& sound);
float SoundVolume();
float MusicVolume();
void SetSoundVolume(float volume);
void SetMusicVolume(float volume);
}  // namespace UiAudio

}  // namespace drumfield

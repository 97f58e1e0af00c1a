/*
 * Plays a node's sounds through the shared backend and keeps the voices it started, so that later
 * volume changes and stops reach them. Play replaces the main voice, while one-shots pile up in a
 * list. Finished one-shots leave that list only at the next PlayOneShot or Stop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend& b = Audio::backend();
  if (main_) b.SetVolume(main_, volume_);
  for (const OneShot& s : oneShots_) b.SetVolume(s.voice, volume_ * s.scale);
}

void AudioSource::Play() {
  AudioBackend& b = Audio::backend();
  // The old voice stops even when nothing new can start.
  if (main_) b.Stop(main_);
  main_ = 0;
  if (!clip || !isActiveAndEnabled()) return;
  main_ = b.Play(clip, volume_, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  AudioBackend& b = Audio::backend();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !b.IsPlaying(s.voice); });
  volumeScale = std::max(volumeScale, 0.0f);
  // The scale is kept with the voice so SetVolume can recompute the product.
  if (auto voice = b.Play(oneShot, std::min(1.0f, volume_ * volumeScale), false)) {
    oneShots_.push_back({voice, volumeScale});
  }
}

void AudioSource::Stop() {
  AudioBackend& b = Audio::backend();
  if (main_) b.Stop(main_);
  main_ = 0;
  for (const OneShot& s : oneShots_) b.Stop(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return main_ && Audio::backend().IsPlaying(main_); }

}  // namespace engine

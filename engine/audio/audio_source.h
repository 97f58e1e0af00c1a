#pragma once
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A player of sounds on a node: one main clip (optionally looping) plus any
// number of one-shots. The source's volume scales everything it plays, so a
// one-shot is heard at volume × its volume scale. Stopping, disabling or
// destroying the source silences all of it.
class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  bool loop = false;

  float volume() const { return volume_; }
  // Clamped to 0..1; applies to what is playing now.
  void SetVolume(float volume);

  void Play();
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  void Stop();
  // The main clip is playing (one-shots do not count).
  bool isPlaying() const;

  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    AudioBackend::Voice voice;
    float scale;
  };
  float volume_ = 1;
  AudioBackend::Voice main_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine

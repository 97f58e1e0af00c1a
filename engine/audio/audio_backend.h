#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// What plays sounds. A voice is one playing clip; 0 is "no voice".
class AudioBackend {
 public:
  using Voice = uint64_t;
  virtual ~AudioBackend() = default;
  // Starts `clip` at `volume` (0..1); 0 when it cannot be played.
  virtual Voice Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void StopAll() = 0;
};

// The backend everything plays through: silent recording until a platform
// installs a real one.
class Audio {
 public:
  static AudioBackend& backend();
  // Null puts the silent backend back.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

// Plays nothing and writes down every call (tests, headless runs). A voice
// counts as playing until stopped or, when not looping, until the clip's
// length of real time has passed.
class NullAudioBackend : public AudioBackend {
 public:
  struct Call {
    enum class Op { Play, Stop, SetVolume, StopAll } op;
    std::string clip;  // the clip's name (Play), else that of the voice's clip
    float volume = 0;
    bool loop = false;
    Voice voice = 0;
  };

  Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;
  void StopAll() override;

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The volume a voice plays at now; -1 for an unknown voice.
  float VolumeOf(Voice voice) const;

 private:
  struct Active {
    Voice voice;
    AudioClipPtr clip;
    float volume;
    bool loop;
    float startedAt;
  };
  const Active* Find(Voice voice) const;
  std::vector<Active> active_;
  std::vector<Call> calls_;
  Voice next_ = 0;
};

}  // namespace engine

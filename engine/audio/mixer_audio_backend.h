#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: every voice is a mixer channel; clips become
// mixer chunks the first time they play (encoded clips are decoded then).
class MixerAudioBackend : public AudioBackend {
 public:
  // Null when no audio device can be opened (logged); callers fall back to
  // the silent backend.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;

  Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;
  void StopAll() override;

  static constexpr int kFrequency = 44100;
  static constexpr int kChunkSize = 1024;
  static constexpr int kStartChannels = 16;
  static constexpr int kMaxChannels = 64;

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  int ChannelOf(Voice voice) const;
  void SweepChunks();

  struct Cached {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<uint64_t, Cached> chunks_;
  std::vector<Voice> owners_;  // per channel: the voice that started it
  Voice next_ = 0;
  int plays_ = 0;
};

}  // namespace engine

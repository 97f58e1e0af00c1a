#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: 16-bit PCM (interleaved when stereo), or an encoded file (OGG,
// MP3) that the audio backend decodes when it first plays it. Synthesized
// sounds are built from samples; files come from the asset store.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                                int channels);
  // A file's bytes: WAV is decoded at once (a bad WAV gives null and `error`);
  // other formats are checked by their signature and kept encoded.
  static std::shared_ptr<AudioClip> FromFile(std::string name, std::vector<uint8_t> bytes, std::string& error);

  const std::string& name() const { return name_; }
  bool isPcm() const { return encoded_.empty(); }
  const std::vector<int16_t>& samples() const { return samples_; }
  const std::vector<uint8_t>& encoded() const { return encoded_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Seconds; 0 when unknown (an encoded clip).
  float length() const;
  uint64_t id() const { return id_; }

  // The clip as a WAV file in memory (PCM clips; empty otherwise).
  std::vector<uint8_t> ToWav() const;

 private:
  AudioClip() = default;
  std::string name_;
  std::vector<int16_t> samples_;
  std::vector<uint8_t> encoded_;
  int sampleRate_ = 44100;
  int channels_ = 1;
  uint64_t id_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine

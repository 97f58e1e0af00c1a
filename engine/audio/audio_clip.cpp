/*
 * Builds sound clips from raw samples or file bytes, and writes PCM clips back out as WAV. WAV
 * input is converted to 16-bit samples and passes through FromSamples, so decoded and synthesized
 * clips obey the same rules, while OGG and MP3 bytes are stored undecoded. Whether the encoded
 * bytes are empty tells the two kinds apart, and length and ToWav give nothing for an encoded
 * clip.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

namespace engine {
namespace {

// Ids are unique in the process, across games; they are names, not state.
uint64_t NextClipId() {
  // The first id is 1, apart from the field's default of 0; the atomic keeps ids distinct when
  // clips are built on several threads.
  static std::atomic<uint64_t> next{0};
  return ++next;
}

bool StartsWith(const std::vector<uint8_t>& bytes, const char* signature, size_t offset = 0) {
  size_t n = std::strlen(signature);
  return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, signature, n) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                                  int channels) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = channels == 2 ? 2 : 1;
  clip->sampleRate_ = sampleRate > 0 ? sampleRate : 44100;
  clip->samples_ = std::move(samples);
  // Stereo needs whole left and right pairs: 7 samples become 6, or 3 frames.
  if (clip->samples_.size() % size_t(clip->channels_)) clip->samples_.pop_back();
  clip->id_ = NextClipId();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::vector<uint8_t> bytes, std::string& error) {
  if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WAVE", 8)) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
      error = SDL_GetError();
      return nullptr;
    }
    // Convert whatever the file holds to 16-bit samples at its own rate.
    int channels = wavFormat.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, Uint8(channels), wavFormat.freq) < 0) {
      error = SDL_GetError();
      SDL_FreeWAV(buffer);
      return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 8-bit input
    // going to 16-bit needs twice its length.
    std::vector<uint8_t> work(size_t(length) * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    std::vector<int16_t> samples(outBytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    return FromSamples(std::move(name), std::move(samples), wavFormat.freq, channels);
  }
  const bool ogg = StartsWith(bytes, "OggS");
  // Without an ID3 tag, an MP3 starts with a frame header whose first 11 bits are set: FF FB
  // passes, FF 1B does not.
  const bool mp3 = StartsWith(bytes, "ID3") || (bytes.size() > 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
  if (!ogg && !mp3) {
    error = "not a WAV, OGG or MP3 file";
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->encoded_ = std::move(bytes);
  clip->id_ = NextClipId();
  return clip;
}

// Counts frames, not samples: 88200 stereo samples at 44100 Hz are 44100 frames, or 1 second.
float AudioClip::length() const {
  if (!isPcm() || sampleRate_ <= 0) return 0;
  return float(samples_.size() / size_t(channels_)) / float(sampleRate_);
}

std::vector<uint8_t> AudioClip::ToWav() const {
  if (!isPcm()) return {};
  const uint32_t dataBytes = uint32_t(samples_.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(uint16_t(channels_));
  u32(uint32_t(sampleRate_));
  u32(uint32_t(sampleRate_ * channels_ * 2));
  u16(uint16_t(channels_ * 2));
  u16(16);
  tag("data");
  u32(dataBytes);
  for (int16_t s : samples_) u16(uint16_t(s));
  return out;
}

}  // namespace engine

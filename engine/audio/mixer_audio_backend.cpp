/*
 * Plays clips on SDL_mixer channels and hands out voice numbers that are not tied to a channel for
 * good. Play gets a chunk from the cache, starts it on a free channel and records the new voice in
 * owners_. The other per-voice calls look the voice up there, so one whose channel has been reused
 * is simply not found. Chunks are cached by clip id and released by an occasional sweep or by the
 * destructor.
 */
#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

// Adding 0.5 rounds to nearest: 0.7 of 128 is 89.6 and becomes 90 instead of 89.
int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlatformLog::Info(std::string("No sound: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    PlatformLog::Info(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->owners_.assign(size_t(Mix_AllocateChannels(kStartChannels)), 0);
  return backend;
}

// Channels halt first because they read from the chunks, and the chunks are freed while the mixer
// is still open.
MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [id, cached] : chunks_) {
    if (cached.chunk) Mix_FreeChunk(cached.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip->id());
  if (it != chunks_.end()) return it->second.chunk;
  // PCM is wrapped as a WAV so the same loader handles both kinds of clip.
  std::vector<uint8_t> wav = clip->isPcm() ? clip->ToWav() : std::vector<uint8_t>();
  const std::vector<uint8_t>& bytes = clip->isPcm() ? wav : clip->encoded();
  Mix_Chunk* chunk = nullptr;
  if (!bytes.empty()) {
    // Closed here: SDL_mixer does not always free the stream itself when decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (!chunk) PlatformLog::Error("Cannot play the sound " + clip->name() + ": " + Mix_GetError());
  chunks_[clip->id()] = {clip, chunk};  // a clip that fails is reported once
  return chunk;
}

AudioBackend::Voice MixerAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // With no free channel the pool doubles, from 16 to 32 to 64, then stops growing.
  if (channel < 0 && int(owners_.size()) < kMaxChannels) {
    int count = Mix_AllocateChannels(std::min(kMaxChannels, int(owners_.size()) * 2));
    owners_.resize(size_t(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= int(owners_.size())) return 0;  // every channel busy: the sound is dropped
  // A channel keeps its last volume, so each start must set it.
  Mix_Volume(channel, MixerVolume(volume));
  Voice voice = ++next_;
  owners_[size_t(channel)] = voice;
  if (++plays_ % 256 == 0) SweepChunks();
  return voice;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
  // Unowned channels hold 0, so searching for 0 would find one of them.
  if (voice == 0) return -1;
  auto it = std::find(owners_.begin(), owners_.end(), voice);
  return it == owners_.end() ? -1 : int(it - owners_.begin());
}

void MixerAudioBackend::Stop(Voice voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  owners_[size_t(channel)] = 0;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(Voice voice) const {
  int channel = ChannelOf(voice);
  // owners_ keeps a voice after its clip ends by itself, so the mixer must be asked too.
  return channel >= 0 && Mix_Playing(channel);
}

void MixerAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  std::fill(owners_.begin(), owners_.end(), 0);
}

// Frees chunks whose clip is gone but spares those still sounding: a clip can be released while
// its voice plays on, and the mixer still reads the chunk.
void MixerAudioBackend::SweepChunks() {
  std::set<Mix_Chunk*> busy;
  for (int c = 0; c < int(owners_.size()); ++c) {
    if (Mix_Playing(c)) busy.insert(Mix_GetChunk(c));
  }
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    if (it->second.clip.expired() && !busy.count(it->second.chunk)) {
      if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine

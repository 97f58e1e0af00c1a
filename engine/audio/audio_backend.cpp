/*
 * Holds the running game's audio backend and supplies a silent one, used until another is set. The
 * silent backend makes no sound: it keeps started voices in one list, logs the calls that took
 * effect in another, and works out from the unscaled clock whether a voice would still be heard.
 * Calls naming an unknown voice change nothing and are not logged.
 */
#include "engine/audio/audio_backend.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The running game's audio backend.
struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
};

std::unique_ptr<AudioBackend>& Slot() { return Runtime::Current().Get<AudioState>().backend; }

}  // namespace

AudioBackend& Audio::backend() { return *Slot(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null brings the silent backend back, so backend() has an object to return. The previous
  // backend is destroyed here.
  Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend::Voice NullAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return 0;
  Voice voice = ++next_;
  volume = std::clamp(volume, 0.0f, 1.0f);
  active_.push_back({voice, clip, volume, loop, Time::unscaledTime()});
  calls_.push_back({Call::Op::Play, clip->name(), volume, loop, voice});
  return voice;
}

const NullAudioBackend::Active* NullAudioBackend::Find(Voice voice) const {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.voice == voice; });
  return it == active_.end() ? nullptr : &*it;
}

void NullAudioBackend::Stop(Voice voice) {
  const Active* a = Find(voice);
  if (!a) return;
  // Logged before the erase, because a points into active_ and is invalid afterwards.
  calls_.push_back({Call::Op::Stop, a->clip->name(), a->volume, a->loop, voice});
  std::erase_if(active_, [&](const Active& x) { return x.voice == voice; });
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.voice == voice; });
  if (it == active_.end()) return;
  it->volume = std::clamp(volume, 0.0f, 1.0f);
  calls_.push_back({Call::Op::SetVolume, it->clip->name(), it->volume, it->loop, voice});
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
  const Active* a = Find(voice);
  if (!a) return false;
  // A 2 second clip started at 10 plays until just before 12. Its entry stays listed after that,
  // until Stop or StopAll.
  return a->loop || Time::unscaledTime() - a->startedAt < a->clip->length();
}

float NullAudioBackend::VolumeOf(Voice voice) const {
  const Active* a = Find(voice);
  return a ? a->volume : -1;
}

void NullAudioBackend::StopAll() {
  active_.clear();
  calls_.push_back({Call::Op::StopAll, {}, 0, false, 0});
}

}  // namespace engine

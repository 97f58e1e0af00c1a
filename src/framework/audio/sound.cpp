/*
 * Plays short effects through one shared source and looping sounds through a source of their own
 * each. Effects played by name pass a throttle kept per name. Loops sit in a map of players that
 * SoundSettingsNode advances each frame, and ForcePlayLoop has to be repeated to keep one audible,
 * since its timer otherwise runs out.
 */
#include "src/framework/audio/sound.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

// The current game's effects source, throttles and loops.
struct SoundState {
  engine::Weak<engine::AudioSource> source;
  std::unordered_map<std::string, float> throttle;
  std::map<std::string, std::unique_ptr<LoopPlayer>> loops;
};

SoundState& TheSound() { return GameContext::Current().Get<SoundState>(); }

engine::AudioClipPtr LoadSound(const std::string& path) { return engine::AssetStore::LoadAudio(path); }

}  // namespace

// Sets only the target and restarts the timer; the source's volume follows in Advance.
void LoopPlayer::Play() {
  targetVolume = 1;
  time = 0;
}

void LoopPlayer::Poke() {
  time = 0;
  targetVolume = Sound::Data().volume;
}

void LoopPlayer::Advance() {
  // With frames of 0.04 s the timer reads 0.04, 0.08, then 0.12, and the fourth frame after the
  // last request sets the target to 0.
  if (time > kKeepAliveSeconds)
    targetVolume = 0;
  else
    time += engine::Time::deltaTime();
  engine::AudioSource* source = auso.Get();
  if (!source) return;
  // Covers a share of the remaining gap: a 0.02 s frame gives a step of 0.2, so a fade from 1 goes
  // to 0.8, then 0.64. The clamp keeps a frame longer than 0.1 s from overshooting the target.
  float step = std::clamp(engine::Time::deltaTime() * kFadeRate, 0.0f, 1.0f);
  source->SetVolume(source->volume() + (targetVolume - source->volume()) * step);
}

ModuleTypes Sound::GetDependencies() { return {}; }

engine::Promise<> Sound::Initialize() {
  engine::Node* node = CreateSceneNode();
  TheSound().source = node->AddBehaviour<engine::AudioSource>();
  // Has to sit on the same node as the source, which it finds through that node.
  node->AddBehaviour<SoundSettingsNode>();
  Game::OnInitialized<LocalProfile>().Then([] {
    if (auto* source = Source()) source->SetVolume(Data().volume);
  });
  return engine::Promise<>::Resolved();
}

void Sound::Play(const std::string& sound, float multiply) {
  engine::AudioSource* source = Source();
  if (!source) return;
  auto& throttle = TheSound().throttle;
  const float now = engine::Time::time();
  // A refused request leaves the stamp alone: of requests at 1.00, 1.06 and 1.12 s, the first and
  // third pass.
  if (auto it = throttle.find(sound); it != throttle.end() && now - it->second < kThrottleSeconds) return;
  // Stamped before loading, so a name without a clip is throttled too.
  throttle[sound] = now;
  // Development builds name every effect they play, so a headless session can follow them.
  if (Game::IsDebug()) Log::Message("Playing: " + sound);
  if (auto clip = LoadSound("Sounds\\" + sound)) source->PlayOneShot(clip, Data().volume * multiply);
}

void Sound::Play(const std::vector<std::string>& sounds, float multiply) {
  if (sounds.empty()) return;
  // The upper bound of Range is exclusive, so size() can't give an index past the end; an empty
  // list has returned already.
  Play(sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))], multiply);
}

void Sound::Play(const std::string& prefix, int min, int max, float multiply) {
  // The + 1 makes max reachable: 1 and 5 ask for Range(1, 6). The throttle sees the full name, so
  // "page1" doesn't hold back "page2".
  Play(prefix + std::to_string(engine::Random::Range(min, max + 1)), multiply);
}

void Sound::Play(const engine::AudioClipPtr& clip, float multiply) {
  engine::AudioSource* source = Source();
  if (clip && source) source->PlayOneShot(clip, Data().volume * multiply);
}

void Sound::SetVolume(float volume) {
  Data().volume = volume;
  if (auto* source = Source()) source->SetVolume(volume);
}

void Sound::ForcePlayLoop(const std::string& sound) {
  auto& loops = TheSound().loops;
  auto it = loops.find(sound);
  if (it == loops.end()) {
    GameRoot* root = Game::Root();
    engine::Node* node = CreateSceneNode(root ? root->node() : nullptr, "Loop " + sound);
    auto* source = node->AddBehaviour<engine::AudioSource>();
    // Starts silent so that Advance fades the loop in.
    source->SetVolume(0);
    source->clip = LoadSound("Sounds/" + sound);
    source->loop = true;
    auto player = std::make_unique<LoopPlayer>(source);
    player->targetVolume = 1;
    source->Play();
    it = loops.emplace(sound, std::move(player)).first;
  }
  // Runs for new and existing loops alike, so a loop that is fading out turns back up.
  it->second->Play();
}

engine::AudioSource* Sound::Source() { return TheSound().source.Get(); }

const std::map<std::string, std::unique_ptr<LoopPlayer>>& Sound::Loops() { return TheSound().loops; }

void SoundSettingsNode::Start() {
  Subscribe(Sound::SoundChangeVolume, [this](const std::any&) {
    if (auto* source = node()->GetBehaviour<engine::AudioSource>()) source->SetVolume(Sound::Data().volume);
  });
}

void SoundSettingsNode::Update() {
  // Faded loops stay in the map, so a later request reuses their player.
  for (auto& [name, player] : TheSound().loops) player->Advance();
}

DRUMFIELD_RECORD_DEFINE(SoundSettings)

}  // namespace drumfield

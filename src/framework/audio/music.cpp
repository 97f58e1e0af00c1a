/*
 * Plays one music track at a time through a single audio source that Initialize creates on its own
 * scene node. Before that source exists, Play only remembers the name, and Initialize then starts
 * it. The saved volume is applied once the profile is ready.
 */
#include "src/framework/audio/music.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/node.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

// The current game's music.
struct MusicState {
  engine::Weak<engine::AudioSource> musicSource;
  std::optional<std::string> startMusic;
  engine::Weak<engine::Node> go;
};

MusicState& TheMusic() { return GameContext::Current().Get<MusicState>(); }

}  // namespace

ModuleTypes Music::GetDependencies() { return {}; }

engine::Promise<> Music::Initialize() {
  engine::Node* node = CreateSceneNode();
  TheMusic().go = node;
  TheMusic().musicSource = node->AddBehaviour<engine::AudioSource>();
  // The source must be set before this call, or Play would only store the name again.
  if (TheMusic().startMusic) Play(*TheMusic().startMusic, true);
  // The profile is not a declared dependency, so the volume waits for it. The source is looked up
  // again then, as it may be gone.
  Game::OnInitialized<LocalProfile>().Then([] {
    if (auto* source = Source()) source->SetVolume(Data().volume);
  });
  return engine::Promise<>::Resolved();
}

void Music::Play(const std::string& music, bool loop) {
  engine::AudioSource* source = Source();
  if (!source) {
    // A later request replaces an earlier one, so only the last name plays at start.
    TheMusic().startMusic = music;
    return;
  }
  auto clip = engine::AssetStore::LoadAudio("Music\\" + music);
  // Must come before Stop, or asking for the current track would start it over.
  if (clip == source->clip) return;
  source->Stop();
  source->loop = loop;
  source->clip = clip;
  source->Play();
  Log::Message("Playing: " + music);
}

void Music::Stop() {
  if (auto* source = Source()) source->Stop();
}

void Music::SetVolume(float volume) {
  Data().volume = volume;
  if (auto* source = Source()) source->SetVolume(volume);
}

engine::AudioSource* Music::Source() { return TheMusic().musicSource.Get(); }
const std::optional<std::string>& Music::StartMusic() { return TheMusic().startMusic; }

DRUMFIELD_RECORD_DEFINE(MusicSettings)

}  // namespace drumfield

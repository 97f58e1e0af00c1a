/*
 * Checks how requests to play effects and music become calls to the audio backend: throttling by
 * name, volume, random choice, loops that fade, and the current track. The fixture supplies silent
 * clips and a backend that records, so the tests read the list of Play calls instead of listening.
 * Stepping frames advances the time on which throttling and fading depend, so the number of frames
 * between two requests decides the outcome.
 */
#include "src/framework/audio/sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/application.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/random.h"
#include "src/framework/documents/documents_fixture.h"
#include "support/silent_clip_provider.h"
#include "src/framework/audio/music.h"

namespace drumfield {
namespace {

using Op = engine::NullAudioBackend::Call::Op;

class AudioTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    NextRun();
  }
  // Silent clips for every effect and track, and a backend that records.
  void NextRun() override {
    // Points the store at a folder of the test's own, so that clips come from the provider below
    // and not from the game's assets.
    engine::AssetStore::SetRoot(folder_ / "no-assets");
    engine::AssetStore::AddProvider(
        std::make_shared<testing_support::SilentClipProvider>(std::vector<std::string>{"Sounds/", "Music/"}, 44100));
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    // engine::Audio owns the backend from then on, and each new run replaces it, so calls from an
    // earlier run are no longer seen through backend_.
    backend_ = backend.get();
    engine::Audio::SetBackend(std::move(backend));
  }
  void Start() {
    StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Sound>(),
               ModuleFactory::Of<Music>()});
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Game::IsActivated<Sound>());
  }
  void Frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
  }
  // Keeps only the Play calls, so that an index or a size in a test counts sounds started and not
  // other backend operations. The result is a copy and has to be fetched again after further
  // requests.
  std::vector<engine::NullAudioBackend::Call> Plays() const {
    std::vector<engine::NullAudioBackend::Call> plays;
    for (const auto& call : backend_->calls())
      if (call.op == Op::Play) plays.push_back(call);
    return plays;
  }
  engine::NullAudioBackend* backend_ = nullptr;
};

// A development build names each effect it plays, even one without a clip;
// a throttled repeat plays nothing and names nothing; a release build stays quiet.
TEST_F(AudioTest, DevelopmentBuildsNameEachEffectPlayed) {
  // Counts whole log lines, so "Playing: error" does not match a longer line that contains it.
  auto count = [this](const std::string& line) { return std::count(log_.begin(), log_.end(), line); };
  Start();
  Sound::Play("error");
  Sound::Play("error");
  Sound::Play("missing-card1");
  EXPECT_EQ(count("Playing: error"), 1);
  EXPECT_EQ(count("Playing: missing-card1"), 1);
  // Seven frames of 1/60 s are about 0.117 s, enough for the same name to be accepted again.
  Frames(7);
  Sound::Play("error");
  EXPECT_EQ(count("Playing: error"), 2);

  log_.clear();
  engine::Application::SetDevelopmentBuild(false);
  Start();  // the next run, a release build
  // Taken after the restart, so that only the one play below is measured.
  const size_t before = Plays().size();
  Sound::Play("error");
  EXPECT_EQ(count("Playing: error"), 0);
  EXPECT_EQ(Plays().size(), before + 1) << "the effect itself still plays";
}

TEST_F(AudioTest, EachNameIsThrottledOnItsOwn) {
  Start();
  Sound::Play("click");
  Frames(3);  // 0.05 s
  // Refused, as 0.05 s is too soon for the same name, while "scroll" plays at the same moment
  // because it has its own timer.
  Sound::Play("click");
  Sound::Play("scroll");
  ASSERT_EQ(Plays().size(), 2u);
  EXPECT_EQ(Plays()[0].clip, "Sounds/click");
  EXPECT_EQ(Plays()[1].clip, "Sounds/scroll");
  // Together with the 3 frames above this makes 7, about 0.117 s since the click that was
  // accepted.
  Frames(4);
  Sound::Play("click");
  EXPECT_EQ(Plays().size(), 3u);
}

TEST_F(AudioTest, EffectsAreHeardAtTheSquareOfTheSavedVolume) {
  Start();
  Sound::SetVolume(0.5f);
  EXPECT_EQ(Sound::Source()->volume(), 0.5f);
  EXPECT_EQ(Sound::Data().volume, 0.5f);
  Sound::Play("click", 1);
  ASSERT_EQ(Plays().size(), 1u);
  // The backend gets 0.5 * 0.5 = 0.25, while the source and the saved data both keep the plain
  // 0.5.
  EXPECT_FLOAT_EQ(Plays()[0].volume, 0.25f);
  Sound::SetVolume(0);
  Sound::Play("error", 1);
  // Either outcome is accepted: no Play call at all, or one with volume 0.
  EXPECT_TRUE(Plays().size() == 1u || Plays().back().volume == 0.0f) << "silent at volume 0";
}

TEST_F(AudioTest, SavedVolumesApplyOnceTheProfileIsLoaded) {
  // The file has to exist before Start, which loads the profile.
  WriteFile("profile.json", R"({"modules": {
      "SoundSettings": {"$type": "SoundSettings, Drumfield", "volume": 0.3},
      "MusicSettings": {"$type": "MusicSettings, Drumfield", "volume": 0.6}}})");
  Start();
  EXPECT_FLOAT_EQ(Sound::Source()->volume(), 0.3f);
  EXPECT_FLOAT_EQ(Music::Source()->volume(), 0.6f);
  // Writing the data directly bypasses SetVolume, so the source hears of the new value only
  // through the message published below.
  LocalProfile::Data().GetDataFor<SoundSettings>()->volume = 0.8f;
  Frames(1);  // the settings node subscribes before its first frame
  Rx::Publish(Sound::SoundChangeVolume);
  EXPECT_FLOAT_EQ(Sound::Source()->volume(), 0.8f);
}

TEST_F(AudioTest, MissingClipsAndEarlyRequestsAreSilent) {
  // An effect asked for before the module runs is dropped, not kept for later: the list is still
  // empty after Start.
  Sound::Play("click");  // before the module exists
  Start();
  Sound::Play("missing-thing");
  EXPECT_TRUE(Plays().empty());
  Sound::Play(engine::AudioClipPtr{});
  EXPECT_TRUE(Plays().empty());
  Sound::Play(std::vector<std::string>{});
  EXPECT_TRUE(Plays().empty());
}

// Both ends of the range count: 1 and 5 give page1 to page5. Comparing whole sets shows that each
// choice turns up within 60 rounds and that nothing outside the range is asked for.
TEST_F(AudioTest, RandomChoicesStayInRange) {
  Start();
  engine::Random::Seed(7);
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) {
    Sound::Play("page", 1, 5);
    Sound::Play(std::vector<std::string>{"a", "b"});
    // Moves past the throttle gap; otherwise a name repeated in the next round would be refused.
    Frames(7);
  }
  for (const auto& call : Plays()) heard.insert(call.clip);
  EXPECT_EQ(heard, (std::set<std::string>{"Sounds/page1", "Sounds/page2", "Sounds/page3", "Sounds/page4",
                                          "Sounds/page5", "Sounds/a", "Sounds/b"}));
}

TEST_F(AudioTest, LoopingSoundFadesOutWhenNoLongerRequested) {
  Start();
  Sound::ForcePlayLoop("engine");
  ASSERT_EQ(Sound::Loops().size(), 1u);
  engine::AudioSource* loop = Sound::Loops().at("engine")->auso.Get();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop);
  EXPECT_EQ(loop->clip->name(), "Sounds/engine");
  // A loop has to be requested again each frame to stay audible. In one second of requests its
  // volume climbs to nearly 1.
  for (int i = 0; i < 60; ++i) {
    Sound::ForcePlayLoop("engine");
    Frames(1);
  }
  EXPECT_GT(loop->volume(), 0.99f);
  // One second without a request, far longer than the loop needs to fade.
  Frames(60);
  EXPECT_LT(loop->volume(), 0.01f) << "about 0.1 s after the last request it fades away";
  EXPECT_TRUE(loop->isPlaying()) << "the source keeps playing silently";
  // The silent loop is still registered under its name, so a new request takes it up again instead
  // of adding a second one.
  Sound::ForcePlayLoop("engine");
  EXPECT_EQ(Sound::Loops().size(), 1u);
}

TEST_F(AudioTest, MusicKeepsTheCurrentTrackAndPlaysAnotherOnce) {
  // Unlike an effect, a track requested before the module exists is remembered, and StartMusic()
  // returns its name until Start can play it.
  Music::Play("splash");
  EXPECT_EQ(Music::StartMusic(), "splash");
  Start();
  ASSERT_TRUE(Music::Source()->isPlaying()) << "the early request plays once the module starts";
  EXPECT_TRUE(Music::Source()->loop);
  size_t before = Plays().size();
  // Asking for the current track changes nothing: it does not restart, and the false is not
  // applied to its loop flag.
  Music::Play("splash", false);
  EXPECT_EQ(Plays().size(), before) << "the track goes on";
  EXPECT_TRUE(Music::Source()->loop);
  Music::Play("victory", false);
  ASSERT_EQ(Plays().size(), before + 1);
  EXPECT_EQ(Plays().back().clip, "Music/victory");
  EXPECT_FALSE(Plays().back().loop);
  EXPECT_TRUE(Logged("Playing: victory"));
  Music::SetVolume(0.25f);
  EXPECT_EQ(Music::Data().volume, 0.25f);
  EXPECT_EQ(Music::Source()->volume(), 0.25f);
  Music::Stop();
  EXPECT_FALSE(Music::Source()->isPlaying());
}

}  // namespace
}  // namespace drumfield

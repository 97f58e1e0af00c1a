/*
 * Drives an audio source against a backend that records its calls instead of making sound, then
 * plays a clip through the SDL mixer if a device opens. The source turns Play, PlayOneShot,
 * SetVolume and Stop into backend calls, and the tests compare that record with what was asked.
 * Time moves only through Application::Step, so the lengths of clips are checked without waiting.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Op = NullAudioBackend::Call::Op;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<NullAudioBackend>();
    // Ownership moves to Audio on the next line; this plain pointer stays behind so that tests can
    // read the recorded calls.
    audio_ = backend.get();
    Audio::SetBackend(std::move(backend));
    source_ = Node::Create("Sound")->AddBehaviour<AudioSource>();
  }
  void TearDown() override {
    Audio::SetBackend(nullptr);
  }
  static AudioClipPtr Clip(const char* name, float seconds) {
    // At 1000 samples per second a sample lasts a millisecond, so a clip of 0.5 seconds needs just
    // 500.
    constexpr int kRate = 1000;
    return AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * kRate)), kRate, 1);
  }
  NullAudioBackend* audio_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, OneShotsPlayAtSourceVolumeTimesScaleAndFollowVolumeChanges) {
  source_->SetVolume(0.5f);
  source_->PlayOneShot(Clip("click", 0.2f), 0.8f);
  ASSERT_EQ(audio_->calls().size(), 1u);
  // Copied, so the voice is still at hand after the later volume changes reach the backend.
  const auto play = audio_->calls()[0];
  EXPECT_EQ(play.op, Op::Play);
  EXPECT_EQ(play.clip, "click");
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_FALSE(play.loop);
  EXPECT_FALSE(source_->isPlaying());  // one-shots are not the main clip

  source_->SetVolume(1);
  // The scale given to PlayOneShot stays with the voice: 0.5 x 0.8 = 0.4 at first, and 1 x 0.8 =
  // 0.8 now.
  EXPECT_FLOAT_EQ(audio_->VolumeOf(play.voice), 0.8f);
  source_->SetVolume(7);  // clamped
  EXPECT_FLOAT_EQ(source_->volume(), 1);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedAndStopSilencesOneShotsToo) {
  source_->clip = Clip("music", 1);
  source_->loop = true;
  source_->Play();
  // Five seconds long, so it is still sounding after the two seconds below and Stop has a voice to
  // end.
  source_->PlayOneShot(Clip("coin", 5));
  EXPECT_TRUE(source_->isPlaying());
  for (int i = 0; i < 120; ++i) Application::Step(1.0f / 60);
  EXPECT_TRUE(source_->isPlaying());  // two seconds later, still looping
  audio_->ClearCalls();
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  ASSERT_EQ(audio_->calls().size(), 2u);
  EXPECT_EQ(audio_->calls()[0].op, Op::Stop);
  EXPECT_EQ(audio_->calls()[0].clip, "music");
  EXPECT_EQ(audio_->calls()[1].clip, "coin");
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLength) {
  source_->clip = Clip("chest", 0.5f);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  // 20 steps of 1/60 are about 0.33 seconds, short of the clip's 0.5; the next 20 bring it to
  // about 0.67, past the end.
  for (int i = 0; i < 20; ++i) Application::Step(1.0f / 60);
  EXPECT_TRUE(source_->isPlaying());
  for (int i = 0; i < 20; ++i) Application::Step(1.0f / 60);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndNothingPlaysWithoutAClipOrWhileDisabled) {
  source_->Play();  // no clip
  source_->PlayOneShot(nullptr);
  EXPECT_TRUE(audio_->calls().empty());
  source_->clip = Clip("a", 1);
  source_->Play();
  source_->Play();
  // Play, Stop, Play: the second Play ends the running voice before it starts a new one.
  ASSERT_EQ(audio_->calls().size(), 3u);
  EXPECT_EQ(audio_->calls()[1].op, Op::Stop);
  source_->node()->SetActive(false);  // disabling silences the source
  EXPECT_FALSE(source_->isPlaying());
  audio_->ClearCalls();
  source_->Play();
  source_->PlayOneShot(Clip("b", 1));
  EXPECT_TRUE(audio_->calls().empty());
}

TEST(MixerAudioBackendTest, PlaysThroughTheDummyDevice) {
  // The test environment sets SDL_AUDIODRIVER=dummy; without any device the
  // backend reports it and the game falls back to silence.
  auto mixer = MixerAudioBackend::Open();
  if (!mixer) GTEST_SKIP() << "no audio device";
  auto clip = AudioClip::FromSamples("tone", std::vector<int16_t>(44100, 3000), 44100, 1);
  // Looped, so the one-second clip can't run out before IsPlaying is asked.
  auto voice = mixer->Play(clip, 0.5f, true);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->SetVolume(voice, 1);
  mixer->Stop(voice);
  EXPECT_FALSE(mixer->IsPlaying(voice));
  std::string error;
  auto bad = AudioClip::FromFile("bad", {'O', 'g', 'g', 'S', 0, 1, 2}, error);
  ASSERT_NE(bad, nullptr);  // the signature is right; decoding fails at play time
  EXPECT_EQ(mixer->Play(bad, 1, false), 0u);
  // A clip that failed to decode can be played again and gives 0, no voice, each time.
  EXPECT_EQ(mixer->Play(bad, 1, false), 0u);
}

}  // namespace
}  // namespace engine

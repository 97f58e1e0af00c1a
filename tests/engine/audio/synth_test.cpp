/*
 * Renders short tones into a buffer and checks them by measurement: pitch by counting sign
 * changes, loudness by the peak, and the WAV form by letting SDL parse it. A Synth is made with a
 * length in seconds and a sample rate, tones are added to it, and the result is read as float
 * samples or as WAV bytes. Expected counts follow from two crossings for each cycle.
 */
#include "engine/audio/synth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Counts sign changes between neighbours in [from, to). Zero counts as positive, so silence gives
// none.
int ZeroCrossings(const std::vector<float>& samples, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

TEST(SynthTest, ToneSoundsAtItsPitchOnlyWhileItPlays) {
    Synth synth(1.0f, 22050);
    Tone tone;
    tone.start = 0.25f;
    tone.duration = 0.5f;
    tone.frequency = 441;
    tone.envelope = Envelope{0.01f, 0.1f, 1.0f, 0.05f};
    synth.Add(tone);
    const auto& s = synth.Samples();
    ASSERT_EQ(s.size(), 22050u);
    for (size_t i = 0; i < 5000; ++i) ASSERT_EQ(s[i], 0.0f);              // before the start
    // Even with the envelope's last 0.05 seconds added after the duration, the tone ends at 0.25 +
    // 0.5 + 0.05 = 0.8 seconds, which is sample 17640.
    for (size_t i = 17700; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f);      // after the release
    // 0.4 seconds in the held part: 441 Hz crosses zero about 2 x 441 x 0.4 times
    EXPECT_NEAR(ZeroCrossings(s, 6615, 15435), 353, 4);
}

TEST(SynthTest, SlideEndsAtItsTargetPitch) {
    Synth synth(0.5f, 22050);
    Tone tone;
    tone.duration = 0.5f;
    tone.frequency = 200;
    tone.frequencyEnd = 800;
    tone.envelope = Envelope{0.0f, 0.0f, 1.0f, 0.0f};
    synth.Add(tone);
    const int early = ZeroCrossings(synth.Samples(), 0, 1102);       // first 50 ms
    const int late = ZeroCrossings(synth.Samples(), 9923, 11025);    // last 50 ms
    // A steady 200 Hz crosses zero 2 x 200 x 0.05 = 20 times in 50 ms and 800 Hz 80 times, so 21
    // and 78 mean a slide just leaving one pitch and nearly at the other.
    EXPECT_NEAR(early, 21, 3);
    EXPECT_NEAR(late, 78, 4);
}

TEST(SynthTest, NoiseRepeatsForItsSeed) {
    auto render = [](uint32_t seed) {
        Synth synth(0.2f);
        Tone noise;
        noise.wave = Wave::Noise;
        noise.frequency = 20000;
        noise.duration = 0.2f;
        noise.seed = seed;
        synth.Add(noise);
        return synth.Wav();
    };
    EXPECT_EQ(render(7), render(7));
    EXPECT_NE(render(7), render(8));
}

TEST(SynthTest, NormalizeReachesThePeakAndLeavesSilenceAlone) {
    Synth quiet(0.1f);
    // The peak of silence is 0, and scaling by 0.8 / 0 would fill the buffer with values that
    // aren't numbers.
    quiet.Normalize(0.8f);
    for (float s : quiet.Samples()) ASSERT_EQ(s, 0.0f);
    Synth loud(0.1f);
    Tone a, b;
    a.volume = b.volume = 0.9f;
    a.duration = b.duration = 0.1f;
    loud.Add(a);
    loud.Add(b);  // twice the same tone would clip without normalising
    loud.Normalize(0.8f);
    float peak = 0;
    for (float s : loud.Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.8f, 1e-4f);
}

TEST(SynthTest, WavIsReadBackBySdl) {
    Synth synth(0.3f, 22050);
    Tone tone;
    tone.duration = 0.2f;
    synth.Add(tone);
    const auto wav = synth.Wav();
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL close the stream, even on failure. The stream reads straight from wav, which
    // must outlive this call.
    ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(wavFormat.freq, 22050);
    EXPECT_EQ(wavFormat.channels, 1);
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    // SDL reports bytes, and a 16-bit mono sample takes two.
    EXPECT_EQ(length, synth.Samples().size() * 2);
    SDL_FreeWAV(buffer);
}

TEST(SynthTest, NoteNumbersFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
    // Twelve notes up double the frequency. Note 60 is nine below 69, so 440 x 2^(-9/12) gives
    // about 261.63.
    EXPECT_NEAR(NoteFrequency(81), 880.0f, 1e-3f);
    EXPECT_NEAR(NoteFrequency(60), 261.63f, 0.01f);
}

}  // namespace
}  // namespace engine

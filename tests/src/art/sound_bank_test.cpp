/*
 * Renders the game's effects and tracks to WAV bytes in memory, decodes them with SDL and measures
 * the samples, so a sound must be both well formed and loud enough to hear. The other tests fix
 * how paths are read and that the same name gives the same bytes each time.
 */
#include "src/art/sound_bank.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace drumfield {
namespace {

// Every effect the game plays by name, and every track.
std::vector<std::string> GameEffects() {
    // Names are relative to the "Sounds" folder and may include a subfolder. The numbered families
    // below differ in length, for example five swings but only three troll war cries.
    std::vector<std::string> names = {"click", "error", "quick", "close", "scroll", "toDeck", "upgrade", "card1",
                                      "card2", "chest_fly", "chest", "item", "hint", "startbattle", "spawn2",
                                      "explosion1", "lionshield", "icepeaks", "rage"};
    for (int n = 1; n <= 5; ++n) {
        names.push_back("page" + std::to_string(n));
        names.push_back("Coins 0" + std::to_string(n));
        names.push_back("common/swing" + std::to_string(n));
        names.push_back("common/damage" + std::to_string(n));
        names.push_back("tree/damage" + std::to_string(n));
        names.push_back("tree/die" + std::to_string(n));
    }
    for (int n = 1; n <= 4; ++n) names.push_back("goblin/warcry" + std::to_string(n));
    for (int n = 1; n <= 3; ++n) names.push_back("troll/warcry" + std::to_string(n));
    for (int n = 1; n <= 8; ++n) names.push_back("damage/bullet_impact_rock_0" + std::to_string(n));
    return names;
}

const char* const kTracks[] = {"splash", "music0", "victory", "defeat", "cutscene"};

// A rate of 0 marks a failed decode, so callers check it before dividing by it.
struct Decoded {
    int rate = 0;
    std::vector<int16_t> samples;
};

Decoded Decode(const std::vector<uint8_t>& wav) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    Decoded out;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 hands the stream to SDL, which closes it whether or not the load succeeds. The stream
    // reads the caller's bytes in place, so they must outlive this call.
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) return out;
    out.rate = wavFormat.freq;
    // The length is in bytes and a sample takes two, so 200 bytes give 100 samples. They are
    // copied out before SDL's buffer is freed.
    out.samples.assign(reinterpret_cast<int16_t*>(buffer), reinterpret_cast<int16_t*>(buffer) + length / 2);
    SDL_FreeWAV(buffer);
    return out;
}

// Loudness as a fraction of full scale: a constant sample value of 3277 gives about 0.1. Empty
// input gives 0, which fails the loudness checks. The sum is kept in a double because squares of
// 16-bit samples would soon overflow an int.
double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

TEST(SoundBankTest, EveryEffectTheGamePlaysIsShortAudibleAndValid) {
    for (const std::string& name : GameEffects()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SoundBank::IsEffect(name));
        const auto wav = SoundBank::Render("Sounds\\" + name);
        ASSERT_TRUE(wav);
        const Decoded decoded = Decode(*wav);
        ASSERT_GT(decoded.rate, 0) << SDL_GetError();
        // Counts every sample as one moment in time, which holds for a single channel: 22050
        // samples at a rate of 44100 last half a second.
        const double seconds = static_cast<double>(decoded.samples.size()) / decoded.rate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 2.0);
        EXPECT_GT(Rms(decoded.samples), 0.02);
        EXPECT_EQ(decoded.samples.back(), 0);  // ends in silence: no click when it stops
    }
}

TEST(SoundBankTest, EveryTrackIsLongEnoughToCarryAScene) {
    for (const char* track : kTracks) {
        SCOPED_TRACE(track);
        ASSERT_TRUE(SoundBank::IsMusic(track));
        const auto wav = SoundBank::Render(std::string("Music\\") + track);
        ASSERT_TRUE(wav);
        const Decoded decoded = Decode(*wav);
        ASSERT_GT(decoded.rate, 0);
        const double seconds = static_cast<double>(decoded.samples.size()) / decoded.rate;
        // Tracks must last between 4 and 40 seconds, and their loudness floor is higher than the
        // 0.02 asked of effects.
        EXPECT_GT(seconds, 4.0);
        EXPECT_LT(seconds, 40.0);
        EXPECT_GT(Rms(decoded.samples), 0.05);
    }
}

// The leading folder chooses between effects and tracks, so a known name under the wrong folder,
// with no folder, or a folder with no name renders nothing.
TEST(SoundBankTest, PathsAcceptEitherSeparator) {
    EXPECT_EQ(SoundBank::Render("Sounds\\click"), SoundBank::Render("Sounds/click"));
    EXPECT_EQ(SoundBank::Render("Sounds/common/swing2"), SoundBank::Render("Sounds\\common\\swing2"));
    EXPECT_TRUE(SoundBank::Render("Music/victory"));
    EXPECT_FALSE(SoundBank::Render("Sounds\\nothing"));
    EXPECT_FALSE(SoundBank::Render("Music\\click"));   // effects are not tracks
    EXPECT_FALSE(SoundBank::Render("Sounds\\splash"));
    EXPECT_FALSE(SoundBank::Render("click"));
    EXPECT_FALSE(SoundBank::Render("Sounds\\"));
}

// Equal bytes from repeated renders are also what lets the sound provider's tests compare a loaded
// sound with a fresh render.
TEST(SoundBankTest, RenderingIsDeterministicAndVariantsDiffer) {
    EXPECT_EQ(SoundBank::RenderEffect("explosion1"), SoundBank::RenderEffect("explosion1"));
    EXPECT_EQ(SoundBank::RenderMusic("victory"), SoundBank::RenderMusic("victory"));
    EXPECT_NE(SoundBank::RenderEffect("common/swing1"), SoundBank::RenderEffect("common/swing2"));
    EXPECT_NE(SoundBank::RenderEffect("Coins 01"), SoundBank::RenderEffect("Coins 05"));
}

}  // namespace
}  // namespace drumfield

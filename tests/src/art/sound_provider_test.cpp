/*
 * Checks where the provider gets a sound: from a WAV file rendered beforehand under its root
 * folder, or from the sound bank when there is no usable file.
 */
#include "src/art/sound_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/art/sound_bank.h"

namespace drumfield {
namespace {

TEST(SoundProviderTest, ServesEffectsAndTracksByEitherSeparator) {
    // With an empty root no files are set up, and the click must equal the sound bank's own
    // render.
    SoundProvider provider("");
    EXPECT_TRUE(provider.Serves("Sounds\\click"));
    EXPECT_TRUE(provider.Serves("Sounds/common/swing3"));
    EXPECT_TRUE(provider.Serves("Sounds\\damage\\bullet_impact_rock_08"));
    EXPECT_TRUE(provider.Serves("Music\\splash"));
    EXPECT_FALSE(provider.Serves("Music\\click"));
    // One past the last of the numbered coin sounds.
    EXPECT_FALSE(provider.Serves("Sounds\\Coins 06"));
    EXPECT_FALSE(provider.Serves("Avatars/Gold"));
    const auto* wav = provider.Load("Sounds\\click");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(*wav, *SoundBank::RenderEffect("click"));
    // Compares addresses, not contents: both spellings must lead to the same stored buffer.
    EXPECT_EQ(provider.Load("Sounds/click"), wav);  // kept, not rendered again
    EXPECT_EQ(provider.Load("Sounds\\nothing"), nullptr);
}

TEST(SoundProviderTest, PrefersTheRenderedFileAndIgnoresABrokenOne) {
    const auto folder = std::filesystem::temp_directory_path() / "drumfield-sound-provider-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Sounds");
    // These hundred bytes are not a WAV, yet they must come back unchanged, which proves the file
    // was used. The four-byte file below must give way to a render.
    const std::vector<uint8_t> fake(100, 7);
    std::ofstream(folder / "Sounds" / "click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(fake.data()), static_cast<std::streamsize>(fake.size()));
    std::ofstream(folder / "Sounds" / "error.wav", std::ios::binary) << "RIFF";  // truncated
    SoundProvider provider(folder.string());
    EXPECT_EQ(*provider.Load("Sounds\\click"), fake);
    EXPECT_EQ(*provider.Load("Sounds\\error"), *SoundBank::RenderEffect("error"));
    std::filesystem::remove_all(folder);
}

TEST(SoundProviderTest, TheBuildRenderedEverySound) {
    const std::string root = SoundProvider::DefaultRenderedRoot();
    // A build may have no rendered sounds, and then there is no folder to check.
    if (root.empty()) GTEST_SKIP() << "built without rendered sounds";
    for (const auto& name : SoundBank::EffectNames())
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(root) / "Sounds" / (name + ".wav"))) << name;
    for (const auto& name : SoundBank::MusicNames())
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(root) / "Music" / (name + ".wav"))) << name;
}

}  // namespace
}  // namespace drumfield

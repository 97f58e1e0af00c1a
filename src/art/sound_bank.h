#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drumfield {

// Every sound effect and music track the game plays, rendered by our
// synthesizer. Effects are asked for as "Sounds\" + name (one-shots) or
// "Sounds/" + name (loops), tracks as "Music\" + name; either separator works.
class SoundBank {
public:
    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& MusicNames();
    static bool IsEffect(std::string_view name);
    static bool IsMusic(std::string_view name);

    // "Sounds\click" -> the WAV file; nullopt for any other path.
    static std::optional<std::vector<uint8_t>> Render(std::string_view assetPath);
    static std::optional<std::vector<uint8_t>> RenderEffect(std::string_view name);
    static std::optional<std::vector<uint8_t>> RenderMusic(std::string_view name);
};

}  // namespace drumfield

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drumfield {

// Hands out the game's sounds by asset path ("Sounds\click", "Sounds/common/swing1",
// "Music\splash"). The build renders every sound into a folder of WAV files
// (tools/render_sounds), so playing one only reads a file; without that
// folder the sound is synthesized on first use. Results are kept.
class SoundProvider {
public:
    // `renderedRoot`: the folder the build rendered into; empty to always synthesize.
    explicit SoundProvider(std::string renderedRoot = DefaultRenderedRoot());

    static std::string DefaultRenderedRoot();
    // "Sounds\common\swing1" -> "Sounds/common/swing1"; empty when the path is no sound of ours.
    static std::string Canonical(std::string_view assetPath);

    bool Serves(std::string_view assetPath) const;
    // The WAV bytes, or nullopt when the path names no sound of ours.
    const std::vector<uint8_t>* Load(std::string_view assetPath);
    // Loads every effect and track now, for a loading curtain.
    void PrepareAll();

private:
    std::string root_;
    std::map<std::string, std::vector<uint8_t>, std::less<>> cache_;
};

}  // namespace drumfield

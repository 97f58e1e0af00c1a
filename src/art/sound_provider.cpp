/*
 * Turns an asset path into WAV bytes, looking first in a cache, then for a rendered file, then to
 * the synthesizer. Canonical is the gate for both Serves and Load: it rejects unknown names and
 * makes the key that also names the file under the root. PrepareAll goes through the same Load to
 * fill the cache ahead of time.
 */
#include "src/art/sound_provider.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "src/art/sound_bank.h"

namespace drumfield {
namespace {

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

SoundProvider::SoundProvider(std::string renderedRoot) : root_(std::move(renderedRoot)) {}

std::string SoundProvider::DefaultRenderedRoot() {
#ifdef DRUMFIELD_RENDERED_SOUNDS_DIR
    return DRUMFIELD_RENDERED_SOUNDS_DIR;
#else
    return {};
#endif
}

std::string SoundProvider::Canonical(std::string_view assetPath) {
    std::string path(assetPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.rfind("Sounds/", 0) == 0 && SoundBank::IsEffect(path.substr(7))) return path;
    if (path.rfind("Music/", 0) == 0 && SoundBank::IsMusic(path.substr(6))) return path;
    return {};
}

bool SoundProvider::Serves(std::string_view assetPath) const { return !Canonical(assetPath).empty(); }

const std::vector<uint8_t>* SoundProvider::Load(std::string_view assetPath) {
    const std::string key = Canonical(assetPath);
    if (key.empty()) return nullptr;
    if (auto found = cache_.find(key); found != cache_.end()) return &found->second;
    std::optional<std::vector<uint8_t>> wav;
    if (!root_.empty()) wav = ReadFile(std::filesystem::path(root_) / (key + ".wav"));
    // A file that is missing or holds 44 bytes or fewer is passed over, and the sound is
    // synthesized instead.
    if (!wav || wav->size() <= 44) wav = SoundBank::Render(key);
    if (!wav) return nullptr;
    // Map entries stay put when others are added, so pointers handed out earlier survive later
    // loads.
    return &cache_.emplace(key, std::move(*wav)).first->second;
}

void SoundProvider::PrepareAll() {
    for (const auto& name : SoundBank::EffectNames()) Load("Sounds/" + name);
    for (const auto& name : SoundBank::MusicNames()) Load("Music/" + name);
}

}  // namespace drumfield

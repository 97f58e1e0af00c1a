/*
 * Answers the asset store's requests for unit frames and sounds with content made on demand. A
 * sprite path is parsed into a frame name, composed as SVG and rasterised; an audio path is looked
 * up in the sound provider and wrapped as a clip. A request it can't answer gives a null pointer.
 * Registration is remembered in the current game's context, so a game must exist first.
 */
#include "src/art/art_asset_provider.h"

#include "engine/assets/asset_store.h"
#include "engine/image/svg_image.h"
#include "src/art/sound_bank.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {

ArtAssetProvider::ArtAssetProvider(std::string assetsRoot) : units_(std::move(assetsRoot)) {}

engine::SpritePtr ArtAssetProvider::LoadSprite(const std::string& path, engine::Int2 size) {
    const auto frame = UnitFrameName::Parse(path);
    if (!frame) return nullptr;
    const auto svg = units_.FrameSvg(*frame);
    if (!svg) return nullptr;
    // The default applies only if neither side is given; a size with one positive side goes to the
    // rasteriser as it is.
    if (size.x <= 0 && size.y <= 0) size = {UnitSpriteProvider::kFramePixels, UnitSpriteProvider::kFramePixels};
    auto texture = engine::RasteriseSvg(*svg, size, path);
    if (!texture) return nullptr;
    // Taken from the real texture width, so the sprite keeps its world size at any resolution: 320
    // pixels over 1.6 units gives 200 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(texture->width()) / kFrameWorldSize;
    return engine::Sprite::FromTexture(texture, frame->ToString(), pixelsPerUnit, {0.5f, kFeetPivotY});
}

engine::AudioClipPtr ArtAssetProvider::LoadAudio(const std::string& path) {
    const auto* wav = sounds_.Load(path);
    if (!wav) return nullptr;
    std::string error;
    // The clip is named by the last part of its path: "Music/theme" becomes "theme".
    const size_t cut = path.find_last_of('/');
    return engine::AudioClip::FromFile(cut == std::string::npos ? path : path.substr(cut + 1), *wav, error);
}

void ArtAssetProvider::List(const std::string& folder, bool recursive, std::vector<std::string>& out) {
    auto add = [&](const std::string& root, const std::vector<std::string>& names) {
        for (const auto& name : names) {
            const std::string full = root + "/" + name;
            // Each path here starts with a root folder, so a flat listing of the top level has
            // nothing to give.
            if (folder.empty() && !recursive) continue;
            // The added slash keeps a folder "Sound" from matching "Sounds/...".
            if (full.rfind(folder.empty() ? "" : folder + "/", 0) != 0) continue;
            const std::string rest = folder.empty() ? full : full.substr(folder.size() + 1);
            if (!recursive && rest.find('/') != std::string::npos) continue;
            out.push_back(full);
        }
    };
    std::vector<std::string> frames;
    for (const auto& unit : units_.Units())
        for (auto& name : UnitSpriteProvider::FrameNames(unit)) frames.push_back(name.substr(8));  // past "Sprites\"
    // Puts the root back with a forward slash, the separator that the folder tests in add look
    // for.
    add("Sprites", frames);
    add("Sounds", SoundBank::EffectNames());
    add("Music", SoundBank::MusicNames());
}

namespace {
// The provider registered with the current game's asset store.
struct RegisteredArt {
    std::shared_ptr<ArtAssetProvider> provider;
};
}  // namespace

void RegisterArtProvider() {
    // A reference into the context, so the assignment below is what later calls find.
    std::shared_ptr<ArtAssetProvider>& provider = GameContext::Current().Get<RegisteredArt>().provider;
    if (provider) return;
    provider = std::make_shared<ArtAssetProvider>(engine::AssetStore::Root().string());
    engine::AssetStore::AddProvider(provider);
}

void PrepareUnitSprites(const std::vector<std::string>& units, int team) {
    for (const auto& unit : units)
        for (const auto& name : UnitSpriteProvider::FrameNames(unit, team)) engine::AssetStore::LoadSprite(name);
}

}  // namespace drumfield

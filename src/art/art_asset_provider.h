#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_provider.h"
#include "src/art/sound_provider.h"
#include "src/art/unit_sprite_provider.h"

namespace drumfield {

// Plugs the game's generated content into the asset store: unit frames
// ("Sprites/<unit>_1_<animation>_<step>_<frame>") composed from the drawing
// sets, and every sound effect and music track from the synthesizer.
class ArtAssetProvider : public engine::AssetProvider {
public:
    // A unit frame spans this many world units, so a unit stands a little
    // over one battle cell tall; the feet are the sprite's pivot.
    static constexpr float kFrameWorldSize = 1.6f;
    static constexpr float kFeetPivotY = 0.09f;  // feet on y = 91 of the 100-unit canvas, from the bottom

    explicit ArtAssetProvider(std::string assetsRoot);

    engine::SpritePtr LoadSprite(const std::string& path, engine::Int2 size) override;
    engine::AudioClipPtr LoadAudio(const std::string& path) override;
    void List(const std::string& folder, bool recursive, std::vector<std::string>& out) override;

    UnitSpriteProvider& units() { return units_; }
    SoundProvider& sounds() { return sounds_; }

private:
    UnitSpriteProvider units_;
    SoundProvider sounds_;
};

// Adds the provider to the asset store once (later calls do nothing).
void RegisterArtProvider();

// Loads every frame of these units on one side (1 the player's, 0 the
// enemy's) through the asset store, so a battle never rasterises one
// mid-fight; call it while the loading curtain is up.
void PrepareUnitSprites(const std::vector<std::string>& units, int team);

}  // namespace drumfield

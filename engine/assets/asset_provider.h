#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

// A source of generated assets (procedural sprites, synthesized sounds). The
// store asks providers, in the order they were added, for what no file
// answers; a provider returns null / nullopt for names it does not make.
// Paths arrive normalised: "/" separators, no extension.
class AssetProvider {
 public:
  virtual ~AssetProvider() = default;
  virtual std::optional<std::string> LoadText(const std::string& /*path*/) { return std::nullopt; }
  // `size` is the pixel size asked for, {0, 0} for the natural size.
  virtual SpritePtr LoadSprite(const std::string& /*path*/, Int2 /*size*/) { return nullptr; }
  virtual TexturePtr LoadTexture(const std::string& /*path*/, Int2 /*size*/) { return nullptr; }
  virtual AudioClipPtr LoadAudio(const std::string& /*path*/) { return nullptr; }
  // Adds the paths this provider can make directly inside `folder` (or
  // anywhere below it when `recursive`).
  virtual void List(const std::string& /*folder*/, bool /*recursive*/, std::vector<std::string>& /*out*/) {}
};

}  // namespace engine

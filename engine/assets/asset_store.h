#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_provider.h"

namespace engine {

// The game's built-in assets, by path without extension: "Sprites/Peasant"
// and "Sprites\Peasant" name the same asset. The root is the --assets folder
// when given, else assets/ next to the binary, else the source tree's assets
// folder.
//
//  - Text: .json, .txt, .csv, .xml.
//  - Sprites and textures: .png, .svg, .jpg (SDL2_image). An SVG is drawn
//    once at the pixel size asked for (its own size when none). A sprite may
//    have a "<name>.sprite.json" beside it: {"pivot": [x, y],
//    "pixelsPerUnit": n, "border": [left, bottom, right, top], "size": [w, h]}.
//  - Audio: .wav, .ogg, .mp3.
// Files win over providers. Every answer, absent ones included, is cached, so
// asking again costs no file access; a missing asset is logged once, a
// corrupt one is logged once as an error, and neither ever throws. A path
// that climbs out of the root ("..") or is absolute is refused.
class AssetStore {
 public:
  static std::optional<std::string> LoadText(std::string_view path);
  static SpritePtr LoadSprite(std::string_view path, Int2 size = {});
  static TexturePtr LoadTexture(std::string_view path, Int2 size = {});
  static AudioClipPtr LoadAudio(std::string_view path);
  // Asset paths (normalised, without extension) directly in `folder`, or in
  // all its sub-folders too, from files and providers; sorted, no repeats.
  static std::vector<std::string> List(std::string_view folder, bool recursive = false);

  static void AddProvider(std::shared_ptr<AssetProvider> provider);
  static void RemoveProvider(const std::shared_ptr<AssetProvider>& provider);

  // "Sprites\\a//b.png" -> "Sprites/a/b.png"; "" for a refused path.
  static std::string NormalizePath(std::string_view path);
  static std::filesystem::path Root();
  // Overrides the root (tests); empty goes back to the usual search.
  static void SetRoot(std::filesystem::path root);
  // Forgets cached answers and the file index (the folder changed).
  static void ClearCache();
  // Back to a blank store: no providers, no cache, usual root (tests).
  static void Reset();

  // How often the disk was read (tests of the cache).
  static size_t fileReads();
};

}  // namespace engine

/*
 * Loads assets through per-kind caches that belong to the current game, so another game on the
 * same thread starts with empty ones. Most kinds go through CachedOrLoad, which takes the cache,
 * the key and a loader to run on a miss. Sprites have their own path because their misses are not
 * kept, and the folder search scans the template list on each call. Materials are built here from
 * JSON text, while the other kinds come ready-made from the engine.
 */
#include "src/framework/modules/asset_db.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

// What the current game's asset lookups found (or did not).
struct AssetCaches {
  std::map<std::string, engine::AudioClipPtr> sounds;
  std::map<std::string, engine::ObjectTemplate> templates;
  std::map<std::string, engine::SpritePtr> sprites;
  std::map<std::string, engine::TexturePtr> textures;
  std::map<std::string, engine::MaterialPtr> materials;
};

AssetCaches& Caches() { return GameContext::Current().Get<AssetCaches>(); }

// Looks `path` up in `cache`, loading and remembering it (found or not) on a miss.
template <class Ptr, class Load>
Ptr CachedOrLoad(std::map<std::string, Ptr>& cache, const std::string& path, const std::string& missingText,
                 Load load) {
  // The test is for the key and not for the pointer, so a remembered null is returned here without
  // a second load or error.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  Ptr loaded = load();
  if (!loaded) Log::Error(missingText + path);
  cache.emplace(path, loaded);
  return loaded;
}

// A missing key and a value that is not a number both give the fallback, so a color of {"r": 0.5}
// becomes 0.5, 1, 1, 1.
float Number(const nlohmann::json& object, const char* key, float fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

bool Flag(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

engine::MaterialPtr ParseMaterial(const std::string& name, const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the check below covers bad syntax as well as a wrong top-level type.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return nullptr;
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  if (auto color = json.find("color"); color != json.end() && color->is_object()) {
    material->color = {Number(*color, "r", 1), Number(*color, "g", 1), Number(*color, "b", 1), Number(*color, "a", 1)};
  }
  if (auto offset = json.find("mainTextureOffset"); offset != json.end() && offset->is_object()) {
    material->mainTextureOffset = {Number(*offset, "x", 0), Number(*offset, "y", 0)};
  }
  material->grayscale = Flag(json, "grayscale");
  material->colorIsAddedTint = Flag(json, "colorIsAddedTint");
  return material;
}

}  // namespace

ModuleTypes AssetDB::GetDependencies() { return {}; }

engine::Promise<> AssetDB::Initialize() { return engine::Promise<>::Resolved(); }

engine::AudioClipPtr AssetDB::LoadSound(const std::string& path) {
  return CachedOrLoad(Caches().sounds, path, "Can't load sound: ", [&] { return engine::AssetStore::LoadAudio(path); });
}

engine::ObjectTemplate AssetDB::LoadObjectTemplate(const std::string& name) {
  return CachedOrLoad(Caches().templates, name, "Can't load object template: ",
                      [&] { return engine::Templates::Find(name); });
}

std::vector<engine::ObjectTemplate> AssetDB::LoadObjectTemplates(const std::string& folder,
                                                                 const std::type_info& behaviour) {
  std::string prefix = engine::Templates::NormalizePath(folder);
  // The closing slash keeps sibling folders apart: with prefix "a/b/", "a/b/x" matches and
  // "a/bc/x" does not, while "a/b/c/x" matches but is dropped below for its further slash. An
  // empty prefix matches every path, which leaves just the templates outside any folder.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<engine::ObjectTemplate> found;
  for (const std::string& path : engine::Templates::Paths()) {
    std::string normalized = engine::Templates::NormalizePath(path);
    if (!normalized.starts_with(prefix)) continue;
    if (normalized.find('/', prefix.size()) != std::string::npos) continue;  // a sub-folder
    auto objectTemplate = engine::Templates::Find(path);
    // The types must be equal, so a template driven by a class derived from the requested one is
    // left out.
    if (objectTemplate && objectTemplate->primaryBehaviour && *objectTemplate->primaryBehaviour == behaviour) {
      found.push_back(objectTemplate);
    }
  }
  return found;
}

engine::SpritePtr AssetDB::LoadSprite(const std::string& path) {
  auto& sprites = Caches().sprites;
  if (auto it = sprites.find(path); it != sprites.end()) return it->second;
  engine::SpritePtr sprite = engine::AssetStore::LoadSprite(path);
  // Returning before the emplace keeps the miss out of the cache, so a sprite that becomes
  // available later can still be found.
  if (!sprite) {
    Log::Error("Can't load sprite: " + path);
    return nullptr;
  }
  sprites.emplace(path, sprite);
  return sprite;
}

engine::TexturePtr AssetDB::LoadTexture(const std::string& path) {
  return CachedOrLoad(Caches().textures, path, "Can't load texture: ",
                      [&] { return engine::AssetStore::LoadTexture(path); });
}

engine::MaterialPtr AssetDB::LoadMaterial(const std::string& name) {
  return CachedOrLoad(Caches().materials, name, "Can't load material: ", [&]() -> engine::MaterialPtr {
    // Absent text and text that does not parse both end as null, and the cache reports and
    // remembers them alike.
    auto text = engine::AssetStore::LoadText(name);
    return text ? ParseMaterial(name, *text) : nullptr;
  });
}

}  // namespace drumfield

#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "src/framework/modules/game_module.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// Built-in assets by path (no extension), cached by the exact path text.
// Sounds, templates, textures and materials are remembered even when missing,
// so each missing one is reported once; sprites are remembered only when
// found, so a missing sprite is looked for (and reported) on every call.
class AssetDB : public GameModule {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  static engine::AudioClipPtr LoadSound(const std::string& path);
  static engine::ObjectTemplate LoadObjectTemplate(const std::string& name);
  // Every template directly in `folder` whose top node is driven by T; not cached.
  template <class T>
  static std::vector<engine::ObjectTemplate> LoadObjectTemplates(const std::string& folder) {
    return LoadObjectTemplates(folder, typeid(T));
  }
  static std::vector<engine::ObjectTemplate> LoadObjectTemplates(const std::string& folder,
                                                                 const std::type_info& behaviour);
  static engine::SpritePtr LoadSprite(const std::string& path);
  static engine::TexturePtr LoadTexture(const std::string& path);
  // A material is a JSON text asset: {"color": {"r","g","b","a"},
  // "mainTextureOffset": {"x","y"}, "grayscale": bool, "colorIsAddedTint": bool}.
  static engine::MaterialPtr LoadMaterial(const std::string& name);
};

}  // namespace drumfield

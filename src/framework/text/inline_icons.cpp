#include "src/framework/text/inline_icons.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/ui/text.h"

namespace drumfield {
namespace {
constexpr const char* kIconFolders[] = {"Icons", "Chests", "Avatars"};
}

std::string InlineIcons::PathOf(const std::string& name) {
  // Listing answers from the asset index, so a probe never reports a missing file.
  for (const char* folder : kIconFolders) {
    std::string path = std::string(folder) + "/" + name;
    auto listed = engine::AssetStore::List(folder);
    if (std::binary_search(listed.begin(), listed.end(), path)) return path;
  }
  return "";
}

void InlineIcons::Install() {
  // Each icon's path is looked up once; the cache goes with the game's resolver.
  auto paths = std::make_shared<std::map<std::string, std::string>>();
  engine::Text::SetSpriteResolver([paths](const std::string& name) -> engine::SpritePtr {
    auto it = paths->find(name);
    if (it == paths->end()) it = paths->emplace(name, PathOf(name)).first;
    if (it->second.empty()) return nullptr;
    return engine::AssetStore::LoadSprite(it->second, {kIconPixels, kIconPixels});
  });
}

}  // namespace drumfield

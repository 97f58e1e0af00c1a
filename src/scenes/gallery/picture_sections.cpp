/*
 * Picks each section's still pictures out of the catalogue by the folder their paths begin with.
 */
#include "src/scenes/gallery/picture_sections.h"

#include "src/art/art_catalogue.h"

namespace drumfield::PictureSections {
namespace {

std::vector<std::string> Under(const std::vector<std::string>& folders) {
  const auto all = ArtCatalogue::PicturePaths();
  std::vector<std::string> out;
  for (const auto& folder : folders) {
    for (const auto& path : all) {
      // Matches only at the start of the path, so "Icons/" does not take in "Localization/Icons/",
      // which Interface lists separately.
      if (path.rfind(folder, 0) == 0) out.push_back(path);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> Field() { return Under({"Field/", "Decor/", "World/", "Fx/", "Buffs/", "Projectiles/"}); }

std::vector<std::string> Interface() { return Under({"UI/", "Stats/", "Icons/", "Chests/", "Localization/Icons/"}); }

std::vector<std::string> Stories() { return Under({"chapters/", "cutscenes/"}); }

}  // namespace drumfield::PictureSections

#pragma once
#include <string>
#include <vector>

namespace drumfield {

// The still pictures of each review section, folder by folder in catalogue
// order; the gallery scene and the review-page tool show the same sections.
namespace PictureSections {

// The field, decor, map, effect, buff and projectile pictures.
std::vector<std::string> Field();
// The interface skin, stat and item icons, chests and localized icons.
std::vector<std::string> Interface();
// The chapter and story pictures.
std::vector<std::string> Stories();

}  // namespace PictureSections

}  // namespace drumfield

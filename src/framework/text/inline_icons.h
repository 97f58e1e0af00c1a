#pragma once
#include <string>

namespace drumfield {

// Resolves the rich text's inline icons (<sprite name=Gold>): currencies and
// rarities from "Icons/", chests from "Chests/", units and spells from their
// avatars.
class InlineIcons {
 public:
  static constexpr int kIconPixels = 64;
  static void Install();
  // The asset path of an icon, or "" when no folder has it.
  static std::string PathOf(const std::string& name);
};

}  // namespace drumfield

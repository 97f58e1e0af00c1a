#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace drumfield {

// Equal texts in any letter case of the Latin alphabet ("gold" and "Gold").
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace drumfield

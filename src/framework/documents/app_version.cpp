/*
 * Reads a dotted version text into a list of numbers, writes it back and orders two versions.
 * Parse checks the component count before it builds a version, and Major() and Minor() rely on
 * that when they index the list.
 */
#include "src/framework/documents/app_version.h"

#include <algorithm>
#include <charconv>

namespace drumfield {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  std::vector<int> components;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Refuses empty parts, as in "1..2" or "1.2.", and a minus sign, which from_chars would
    // accept.
    if (part.empty() || part.front() < '0' || part.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Catches numbers too large for an int and trailing characters, as in "3a".
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    components.push_back(value);
    if (components.size() > kMaxComponents) return std::nullopt;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (components.size() < kMinComponents) return std::nullopt;
  return AppVersion(std::move(components));
}

std::string AppVersion::ToString() const {
  std::string text;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (i) text += '.';
    // Leading zeros are not kept: "1.02" comes back as "1.2".
    text += std::to_string(components_[i]);
  }
  return text;
}

std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b) {
  // Lexicographic order gives exactly "missing is lower than present". Spelt
  // out, since not every standard library compares vectors with <=>.
  const size_t common = std::min(a.components_.size(), b.components_.size());
  // Components compare as numbers, so 1.10 is higher than 1.9.
  for (size_t i = 0; i < common; ++i) {
    if (a.components_[i] != b.components_[i]) return a.components_[i] <=> b.components_[i];
  }
  return a.components_.size() <=> b.components_.size();
}

}  // namespace drumfield

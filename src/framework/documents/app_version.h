#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drumfield {

// A dotted version: major.minor[.build[.revision]], each a non-negative whole
// number. Versions compare component by component; a missing component is
// lower than any present one, so 1.2 < 1.2.0.
class AppVersion {
 public:
  static constexpr size_t kMinComponents = 2;
  static constexpr size_t kMaxComponents = 4;

  // Empty when the text is not a version.
  static std::optional<AppVersion> Parse(std::string_view text);

  int Major() const { return components_[0]; }
  int Minor() const { return components_[1]; }
  const std::vector<int>& Components() const { return components_; }
  std::string ToString() const;

  friend std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b);
  friend bool operator==(const AppVersion& a, const AppVersion& b) { return a.components_ == b.components_; }

 private:
  explicit AppVersion(std::vector<int> components) : components_(std::move(components)) {}
  std::vector<int> components_;
};

}  // namespace drumfield

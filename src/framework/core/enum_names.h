#pragma once
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "src/framework/core/for_each_macro.h"

#include "src/framework/core/text_compare.h"

// Names of enumeration values, for JSON keys and table texts.
//
//   DRUMFIELD_ENUM_CLASS(Platform, int, GooglePlay, Apple, PC)
//
// declares `enum class Platform : int` and its names in one list. The values
// count from 0 in the order written; several enumerations are saved by number,
// so a new name goes at the end. DRUMFIELD_ENUM names an enumeration declared
// elsewhere (same namespace). Enumerations without names still work; their
// values are then written as numbers everywhere.
namespace drumfield {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

namespace enum_detail {
template <class E>
concept HasNames = requires(E e) {
  { DrumfieldEnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};
}  // namespace enum_detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && enum_detail::HasNames<E>;

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
  return DrumfieldEnumEntries(E{});
}

// The name of a value; a value without a name gives its decimal text.
template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  if constexpr (NamedEnum<E>) {
    for (const auto& entry : EnumEntries<E>())
      if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <class E>
  requires std::is_enum_v<E>
bool IsNamedEnumValue(E value) {
  if constexpr (NamedEnum<E>) {
    for (const auto& entry : EnumEntries<E>())
      if (entry.value == value) return true;
    return false;
  } else {
    return true;
  }
}

// The value with this name: the exact spelling first, then regardless of
// letter case; for an enumeration without names, its decimal text.
template <class E>
  requires std::is_enum_v<E>
std::optional<E> EnumFromName(std::string_view name) {
  if constexpr (NamedEnum<E>) {
    static const auto byName = [] {
      std::unordered_map<std::string_view, E> map;
      for (const auto& entry : EnumEntries<E>()) map.emplace(entry.name, entry.value);
      return map;
    }();
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    for (const auto& entry : EnumEntries<E>())
      if (SameIgnoringCase(entry.name, name)) return entry.value;
    return std::nullopt;
  } else {
    std::underlying_type_t<E> number{};
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return static_cast<E>(number);
  }
}

}  // namespace drumfield

#define DRUMFIELD_ENUM_ENTRY(Enum, name) ::drumfield::EnumEntry<Enum>{Enum::name, #name},

#define DRUMFIELD_ENUM(Enum, ...)                                                   \
  inline std::span<const ::drumfield::EnumEntry<Enum>> DrumfieldEnumEntries(Enum) { \
    static const ::drumfield::EnumEntry<Enum> entries[] = {                        \
        DRUMFIELD_FOR_EACH(DRUMFIELD_ENUM_ENTRY, Enum, __VA_ARGS__)};              \
    return entries;                                                                \
  }

#define DRUMFIELD_ENUM_CLASS(Enum, Underlying, ...) \
  enum class Enum : Underlying { __VA_ARGS__ };     \
  DRUMFIELD_ENUM(Enum, __VA_ARGS__)

#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/framework/core/enum_names.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

// Short texts for the interface: compact numbers, prices with inline icons,
// have/need counters, percentage modifiers and timers. The texts carry
// rich-text markup; icons are "<sprite name=Gold>" tags named after the
// resource id.
class Formats {
 public:
  // Number of entries in the compact suffix table ("", K, M, B, T, aa..bz).
  static constexpr int kSuffixCount = 57;

  // Shortest decimal text that reads back as the same double: 100, 2.5,
  // 0.1, -7.2. Used by log texts of records.
  static std::string General(double value);

  // Compact number: 899, 0.9K, 1.1K, 12.3M; negative numbers are not scaled.
  static std::string Number(double score);

  // Rounded to a whole number and grouped by thousands: 1,234,568.
  static std::string NumberFull(double score);

  // Exactly one decimal with "." as separator: 2.5, 3.0.
  static std::string OneDecimal(double value);

  // The whole part of a value without grouping or suffix: 1234.
  static std::string WholePart(double value);

  // `Number(need)` once the player has enough, else "have/need" with the
  // part held tinted.
  static std::string TwoNumbers(double have, double need);

  // 1.25 gives "+25%", 0.8 gives "-20%", 1 gives "+0%".
  static std::string Multiplier(double multiplier);

  // Amounts keyed by the names of their icons, in table order.
  using NamedAmounts = std::vector<std::pair<std::string, double>>;

  // "<sprite name=Gold>100 <sprite name=Gem>5", in table order; with
  // `iconAfter` the icon follows its number. Any table keyed by a named
  // enumeration (resource ids) works; icons are named after the keys.
  template <NamedEnum Id>
  static std::string Resources(const HashTable<Id, double>& resources, bool iconAfter = false) {
    return Resources(Named(resources), iconAfter);
  }
  static std::string Resources(const NamedAmounts& resources, bool iconAfter = false);

  // One item per key of `need`: the icon and the amount once affordable,
  // else the icon and "have/need" with the part held greyed. A key missing
  // from `have` counts as 0.
  template <NamedEnum Id>
  static std::string Resources(const HashTable<Id, double>& have, const HashTable<Id, double>& need) {
    NamedAmounts held;
    for (const auto& [id, needed] : need) {
      const double* amount = have.Find(id);
      held.emplace_back(EnumName(id), amount ? *amount : 0);
    }
    return HaveNeed(held, Named(need));
  }

  // Like Resources, but each amount in full: its whole part, no suffix.
  template <NamedEnum Id>
  static std::string EntitiesFull(const HashTable<Id, double>& resources, bool iconAfter = false) {
    return EntitiesFull(Named(resources), iconAfter);
  }
  static std::string EntitiesFull(const NamedAmounts& resources, bool iconAfter = false);

  // "[Gold]x100 [Gem]x5", for logs.
  template <NamedEnum Id>
  static std::string ResourcesForLog(const HashTable<Id, double>& resources) {
    return ResourcesForLog(Named(resources));
  }
  static std::string ResourcesForLog(const NamedAmounts& resources);

  // hh:mm:ss of the hour within the day; whole days are dropped.
  static std::string FormatTime(double seconds);
  // mm:ss of the minute within the hour; whole hours are dropped.
  static std::string FormatTimeShort(double seconds);

  // The rich-text tag of an inline icon.
  static std::string SpriteTag(std::string_view spriteName);

  // The separator NumberFull puts between thousands: the device locale's
  // until something sets another.
  static void SetGroupSeparator(std::string separator);
  // The thousands separator of a locale tag such as "ru-RU" or "en-US".
  static std::string GroupSeparatorForLocale(std::string_view locale);
  static const std::string& GroupSeparator();
 private:
  template <NamedEnum Id>
  static NamedAmounts Named(const HashTable<Id, double>& table) {
    NamedAmounts named;
    for (const auto& [id, amount] : table) named.emplace_back(EnumName(id), amount);
    return named;
  }
  // `have` holds the amount held for every entry of `need`, in its order.
  static std::string HaveNeed(const NamedAmounts& have, const NamedAmounts& need);
};

}  // namespace drumfield

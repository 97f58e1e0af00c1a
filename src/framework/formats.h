#pragma once
#include <string>
#include <string_view>

#include "src/economy/resource_id.h"
#include "src/framework/hash_table.h"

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

  // "<sprite name=Gold>100 <sprite name=Gem>5", in table order; with
  // `iconAfter` the icon follows its number.
  static std::string Resources(const HashTable<ResourceId, double>& resources, bool iconAfter = false);

  // One item per key of `need`: the icon and the amount once affordable,
  // else the icon and "have/need" with the part held greyed. A key missing
  // from `have` counts as 0.
  static std::string Resources(const HashTable<ResourceId, double>& have,
                               const HashTable<ResourceId, double>& need);

  // Like Resources, but each amount in full: its whole part, no suffix.
  static std::string EntitiesFull(const HashTable<ResourceId, double>& resources, bool iconAfter = false);

  // "[Gold]x100 [Gem]x5", for logs.
  static std::string ResourcesForLog(const HashTable<ResourceId, double>& resources);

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
};

}  // namespace drumfield

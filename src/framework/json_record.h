#pragma once
// Declaring a saved or configured record.
//
// A record lists its members once; writing, reading, copying and type tags all
// follow from that list. Put the declaration last in the class body (it opens
// a public section).
//
//   enum class Platform { GooglePlay = 0, Apple = 1, PC = 2 };
//   DRUMFIELD_ENUM(Platform, GooglePlay, Apple, PC)     // names for keys and texts
//
//   struct RewardLine {                                  // a plain nested record
//     ResourceId id = ResourceId::Gold;                  // enum value: written as its number
//     double count = 0;
//     DRUMFIELD_RECORD(RewardLine, void, id, count)      // `void`: no record base
//   };
//
//   struct ShopConfig : ModuleConfig {                   // a module's record
//     int refillMinutes = 60;
//     engine::Int2 cell;                                 // {"x": .., "y": ..}
//     engine::Rgba tint;                                 // {"r": .., "g": .., "b": .., "a": ..}
//     std::vector<RewardLine> lines;                     // JSON array
//     HashTable<ResourceId, double> prices;              // {"Gold": 100.0} — keys by name
//     HashTable<std::string, std::shared_ptr<ModuleConfig>> extras;  // polymorphic slots
//     std::optional<int> limit;                          // null when empty
//     DRUMFIELD_RECORD(ShopConfig, ModuleConfig, refillMinutes, cell, tint, lines, prices,
//                      extras, limit)
//   };
//
//   struct SpecialShopConfig : ShopConfig {              // members of ShopConfig come first
//     bool sale = false;
//     DRUMFIELD_RECORD(SpecialShopConfig, ShopConfig, sale)
//   };
//
// The second argument is the direct base class: a record (its members are
// written first) or a plain polymorphic base such as ModuleData / ModuleConfig
// (slots declared as std::shared_ptr<ModuleData> can then hold the record and
// carry a "$type" tag), or void.
//
// Members that are not public but saved (a counter's `last`) are listed the
// same way; the declaration can reach them. For a computed value that is
// written but never read back, declare the members by hand:
//
//   DRUMFIELD_RECORD_BY_HAND(Totals, void)
//   template <class Self, class V>
//   static void JsonFields(Self& self, V& visit) {
//     visit("count", self.count);
//     visit.WriteOnly("Total", self.Total());
//   }
//
// Rules that follow: members missing from a file keep the constructor's value;
// a member present replaces the constructor's list, table or record entirely;
// members the record does not know are ignored; a "$type" tag is written
// exactly where the run-time class differs from the declared slot and is
// honoured only as an object's first member. Records used by value must be
// default-constructible and copyable. Use ToJsonText / FromJsonText /
// Utils::Clone (json_utils.h) to write, read and copy.
//
// Reading is strict about shapes (a text where a number belongs, a null
// where an Int2 belongs, an unknown "$type", nesting deeper than 256 levels
// all throw JsonError) and lenient about values: an enumeration value or key
// name the game does not know, or a null number, keeps the default and adds a
// warning (FromJsonText's optional warnings list). A module record without a
// declaration is still tagged and read back, but as an empty object: declare
// every member that must be saved.

#include <string_view>

#include "src/framework/for_each_macro.h"
#include "src/framework/json_math.h"
#include "src/framework/json_serializer.h"

#define DRUMFIELD_RECORD_MEMBER(self, name) visit(#name, self.name);

#define DRUMFIELD_RECORD_COMMON(Self, Base)                                         \
 public:                                                                           \
  using JsonSelf = Self;                                                           \
  using JsonBase = Base;                                                           \
  static constexpr std::string_view JsonTypeName() { return #Self; }               \
  static inline const bool jsonRegistered_ = ::drumfield::RegisterRecord<Self>();

#define DRUMFIELD_RECORD(Self, Base, ...)                          \
  DRUMFIELD_RECORD_COMMON(Self, Base)                              \
  template <class JsonSelfRef, class JsonVisitor>                  \
  static void JsonVisit(JsonSelfRef& self, JsonVisitor& visit) {   \
    (void)visit;                                                   \
    ::drumfield::json_detail::VisitBase<Base>(self, visit);        \
    DRUMFIELD_FOR_EACH(DRUMFIELD_RECORD_MEMBER, self, __VA_ARGS__) \
  }

#define DRUMFIELD_RECORD_BY_HAND(Self, Base)                      \
  DRUMFIELD_RECORD_COMMON(Self, Base)                             \
  template <class JsonSelfRef, class JsonVisitor>                 \
  static void JsonVisit(JsonSelfRef& self, JsonVisitor& visit) {  \
    ::drumfield::json_detail::VisitBase<Base>(self, visit);       \
    Self::JsonFields(self, visit);                                \
  }

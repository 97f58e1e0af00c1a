#pragma once
// Declaring a saved or configured record.
//
// A record lists its members once; writing, reading, copying and type tags all
// follow from that list. Put the declaration last in the class body (it opens
// a public section).
//
//   DRUMFIELD_ENUM_CLASS(Platform, int, GooglePlay, Apple, PC)  // names for keys and texts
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
// warning (FromJsonText's optional warnings list). So does a value beyond the
// limits of input_limits.h (a number past ±1e15, an over-long text, list or
// table): an entry of a list or table is then left out. A record with limits
// of its own declares `void JsonCheckLimits(JsonReader&)`, called once its
// members are read. A module record without a
// declaration is still tagged and read back, but as an empty object: declare
// every member that must be saved.
//
// Every record's .cpp holds DRUMFIELD_RECORD_DEFINE(Name) (json_serializer.h):
// the reading and writing code is compiled there once, so this header stays
// light for the many files that only use records. A record that is a class
// template uses DRUMFIELD_TEMPLATE_RECORD instead and needs no definition.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "src/framework/core/for_each_macro.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_math.h"
#include "src/framework/documents/json_types.h"
#include "src/framework/documents/record_registry.h"

namespace drumfield {

namespace json_detail {
template <class Base, class Self, class V>
void VisitBase(Self& self, V& visitor) {
  if constexpr (Record<Base>) {
    using BaseRef = std::conditional_t<std::is_const_v<Self>, const Base&, Base&>;
    Base::JsonVisit(static_cast<BaseRef>(self), visitor);
  }
}

}  // namespace json_detail

// Registers a record class with its own registry and its ancestors'
// (defined in json_serializer.h).
template <class Self>
bool RegisterRecord();

// The name a record class is tagged and keyed with: its declared name, else
// `fallback` (the class name the module framework derives).
template <class T>
std::string RecordClassName(const std::string& fallback) {
  if constexpr (json_detail::Record<T>)
    return std::string(T::JsonTypeName());
  else
    return fallback;
}

// Makes sure a record class can be written and read in a slot declared as
// Root, also when the class has not declared its members yet (it is then
// saved as an empty object under its tag). Module classes call this for their
// records before any document is read.
template <class T, class Root>
void EnsureRecordClass(std::string_view name) {
  static const bool registered = [name] {
    if constexpr (json_detail::Record<T>) {
      (void)name;  // a record registers under its own declared name
      return T::JsonRegister();
    } else {
      static_assert(std::is_base_of_v<Root, T>);
      RecordRegistry<Root>::Add(typename RecordRegistry<Root>::Entry{
          std::string(name), std::type_index(typeid(T)),
          []() -> std::shared_ptr<Root> {
            if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
              return nullptr;
            else
              return std::make_shared<T>();
          },
          [](const Root&, Json&, JsonWriter&) {}, [](const Json&, Root&, JsonReader&) {},
          [](const Root&, JsonTextWriter&) {}});
      return true;
    }
  }();
  (void)registered;
}

}  // namespace drumfield

#define DRUMFIELD_RECORD_MEMBER(self, name) visit(#name, self.name);

#define DRUMFIELD_RECORD_NAMES(Self, Base)                           \
 public:                                                            \
  using JsonSelf = Self;                                            \
  using JsonBase = Base;                                            \
  static constexpr std::string_view JsonTypeName() { return #Self; }

#define DRUMFIELD_RECORD_COMMON(Self, Base)                \
  DRUMFIELD_RECORD_NAMES(Self, Base)                       \
  static bool JsonRegister();                              \
  static inline const bool jsonRegistered_ = JsonRegister();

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

// A record that is a class template: registered where an instance is used.
#define DRUMFIELD_TEMPLATE_RECORD(Self, Base, ...)                         \
  DRUMFIELD_RECORD_NAMES(Self, Base)                                       \
  static bool JsonRegister() { return ::drumfield::RegisterRecord<Self>(); } \
  template <class JsonSelfRef, class JsonVisitor>                          \
  static void JsonVisit(JsonSelfRef& self, JsonVisitor& visit) {           \
    (void)visit;                                                           \
    ::drumfield::json_detail::VisitBase<Base>(self, visit);                \
    DRUMFIELD_FOR_EACH(DRUMFIELD_RECORD_MEMBER, self, __VA_ARGS__)         \
  }

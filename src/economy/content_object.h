#pragma once
#include <string>

#include "src/framework/core/enum_names.h"
#include "src/framework/text/formats.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

// One entity with a count: a list entry of rewards, prices and chest contents.
template <class T>
struct ContentObject {
  T entity{};
  double count = 0;

  ContentObject() = default;
  ContentObject(T entity, double count) : entity(entity), count(count) {}

  // "[Gold]x100", for logs.
  std::string ToString() const { return "[" + EnumName(entity) + "]x" + Formats::General(count); }

  bool operator==(const ContentObject&) const = default;

  // A count read from a file is a count: a negative one leaves the entry out
  // of its list, said in the reader's warnings.
  template <class Reader>
  void JsonCheckLimits(Reader& reader) {
    if (count < 0) reader.Reject("count: a negative count " + Formats::General(count) + " ignored");
  }

  DRUMFIELD_TEMPLATE_RECORD(ContentObject, void, entity, count)
};

// A numeric range to draw from; read from a file it runs upwards from 0 or
// more (see JsonCheckLimits).
struct RangeObject {
  double from = 0;
  double to = 0;

  RangeObject() = default;
  RangeObject(double from, double to) : from(from), to(to) {}

  // A uniform draw in [from, to) from the game's random stream; with
  // `isInteger` cut toward zero to a whole number, so (1, 3) gives 1 or 2.
  double GenerateValue(bool isInteger) const;

  // "(1-3)".
  std::string ToString() const;

  bool operator==(const RangeObject&) const = default;

  // A range read from a file with a negative end, or running downwards,
  // would pay out of nothing or take from the player: the entry is left out
  // of its list, said in the reader's warnings.
  void JsonCheckLimits(JsonReader& reader);

  DRUMFIELD_RECORD(RangeObject, void, from, to)
};

// An entity with a count range: "between 10 and 20 gold".
template <class T>
struct ContentRangeObject : RangeObject {
  T entity{};

  ContentRangeObject() = default;
  ContentRangeObject(T entity, double from, double to) : RangeObject(from, to), entity(entity) {}

  ContentObject<T> Generate(bool isInteger) const { return ContentObject<T>(entity, GenerateValue(isInteger)); }

  // "[Gold]x(10-20)", for logs.
  std::string ToString() const {
    return "[" + EnumName(entity) + "]x(" + Formats::General(from) + "-" + Formats::General(to) + ")";
  }

  // "1K—2.5K" for a range, "5" when both ends meet; shown on reward lines.
  std::string RangeToString() const {
    if (from < to) return Formats::Number(from) + "\u2014" + Formats::Number(to);
    return Formats::Number(from);
  }

  bool operator==(const ContentRangeObject&) const = default;

  DRUMFIELD_TEMPLATE_RECORD(ContentRangeObject, RangeObject, entity)
};

}  // namespace drumfield

/*
 * Converts a Formula to and from a JSON object. Members pairs each field with its key once and
 * hands the pairs to a callback, so Write and Read share one list and cannot disagree on a name.
 */
#pragma once
#include "src/economy/formula.h"
#include "src/framework/json_math.h"
#include "src/framework/json_serializer.h"

// A formula in a document: its eight numbers under their own names; a
// missing member reads as 0.
template <>
struct drumfield::JsonConverter<drumfield::Formula> {
  static constexpr bool kCustom = true;

  // Self deduces to a const Formula when writing and a plain one when reading, so the callback
  // gets a const double& or a double& to match.
  template <class Self, class V>
  static void Members(Self& f, V&& member) {
    member("offset", f.offset);
    member("linearMultiplier", f.linearMultiplier);
    member("powerFunctionMultiplier", f.powerFunctionMultiplier);
    member("powerFunctionPower", f.powerFunctionPower);
    member("exponentialFunctionMultiplier", f.exponentialFunctionMultiplier);
    member("exponentialFunctionBase", f.exponentialFunctionBase);
    member("exponentialFunctionPowerMultiplier", f.exponentialFunctionPowerMultiplier);
    member("exponentialFunctionPowerOffset", f.exponentialFunctionPowerOffset);
  }

  static Json Write(const Formula& value, JsonWriter& writer) {
    Json object = Json::object();
    Members(value, [&](const char* name, const double& number) { object[name] = writer.Write(number); });
    return object;
  }

  static void Read(const Json& json, Formula& target, JsonReader& reader) {
    if (!json.is_object()) reader.Fail(std::string("expected a formula object, found ") + json.type_name());
    // Filled apart from target and assigned last, so a read that throws midway leaves target as it
    // was.
    Formula value;
    Members(value, [&](const char* name, double& number) { json_detail::ReadMember(json, name, number, reader); });
    target = value;
  }
};

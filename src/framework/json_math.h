#pragma once
// JSON shapes of the engine's small value types: Int2 as {"x", "y"} (whole
// numbers) and Rgba as {"r", "g", "b", "a"}. A missing member reads as 0; a
// null or anything but an object in their place fails the read.
#include "engine/core/math.h"

#include "src/framework/json_serializer.h"

namespace drumfield::json_detail {
template <class T>
void ReadMember(const Json& json, const char* name, T& target, JsonReader& reader) {
  auto it = json.find(name);
  if (it == json.end()) return;
  JsonReader::Scope scope(reader, name);
  reader.Read(*it, target);
}
}  // namespace drumfield::json_detail

template <>
struct drumfield::JsonConverter<engine::Int2> {
  static constexpr bool kCustom = true;
  static Json Write(const engine::Int2& value, JsonWriter&) {
    Json object = Json::object();
    object["x"] = value.x;
    object["y"] = value.y;
    return object;
  }
  static void Read(const Json& json, engine::Int2& target, JsonReader& reader) {
    if (!json.is_object()) reader.Fail(std::string("expected an {x, y} object, found ") + json.type_name());
    engine::Int2 value{0, 0};
    json_detail::ReadMember(json, "x", value.x, reader);
    json_detail::ReadMember(json, "y", value.y, reader);
    target = value;
  }
};

template <>
struct drumfield::JsonConverter<engine::Rgba> {
  static constexpr bool kCustom = true;
  static Json Write(const engine::Rgba& value, JsonWriter&) {
    Json object = Json::object();
    object["r"] = value.r;
    object["g"] = value.g;
    object["b"] = value.b;
    object["a"] = value.a;
    return object;
  }
  static void Read(const Json& json, engine::Rgba& target, JsonReader& reader) {
    if (!json.is_object()) reader.Fail(std::string("expected an {r, g, b, a} object, found ") + json.type_name());
    engine::Rgba value{0, 0, 0, 0};  // members missing from the file are 0, not white
    json_detail::ReadMember(json, "r", value.r, reader);
    json_detail::ReadMember(json, "g", value.g, reader);
    json_detail::ReadMember(json, "b", value.b, reader);
    json_detail::ReadMember(json, "a", value.a, reader);
    target = value;
  }
};

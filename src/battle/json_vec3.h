#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/framework/json_math.h"
#include "src/framework/json_serializer.h"

// Scene offsets are written as {"x", "y", "z"}; a missing member reads as 0.
template <>
struct drumfield::JsonConverter<engine::Vec3> {
  static constexpr bool kCustom = true;
  static Json Write(const engine::Vec3& value, JsonWriter& writer) {
    Json object = Json::object();
    object["x"] = writer.Write(value.x);
    object["y"] = writer.Write(value.y);
    object["z"] = writer.Write(value.z);
    return object;
  }
  static void Read(const Json& json, engine::Vec3& target, JsonReader& reader) {
    if (!json.is_object()) reader.Fail(std::string("expected an {x, y, z} object, found ") + json.type_name());
    engine::Vec3 value{};
    json_detail::ReadMember(json, "x", value.x, reader);
    json_detail::ReadMember(json, "y", value.y, reader);
    json_detail::ReadMember(json, "z", value.z, reader);
    target = value;
  }
};

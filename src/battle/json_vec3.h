#pragma once
#include "engine/core/math.h"
#include "src/framework/documents/json_types.h"

// Scene offsets are written as {"x", "y", "z"}; a missing member reads as 0.
template <>
struct drumfield::JsonConverter<engine::Vec3> {
  static constexpr bool kCustom = true;
  static Json Write(const engine::Vec3& value, JsonWriter& writer);
  static void Read(const Json& json, engine::Vec3& target, JsonReader& reader);
};

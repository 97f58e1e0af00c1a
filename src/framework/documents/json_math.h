#pragma once
// JSON shapes of the engine's small value types: Int2 as {"x", "y"} (whole
// numbers) and Rgba as {"r", "g", "b", "a"}. A missing member reads as 0; a
// null or anything but an object in their place fails the read.
#include "engine/core/math.h"

#include "src/framework/documents/json_types.h"

template <>
struct drumfield::JsonConverter<engine::Int2> {
  static constexpr bool kCustom = true;
  static Json Write(const engine::Int2& value, JsonWriter& writer);
  static void WriteText(const engine::Int2& value, JsonTextWriter& writer);
  static void Read(const Json& json, engine::Int2& target, JsonReader& reader);
};

template <>
struct drumfield::JsonConverter<engine::Rgba> {
  static constexpr bool kCustom = true;
  static Json Write(const engine::Rgba& value, JsonWriter& writer);
  static void WriteText(const engine::Rgba& value, JsonTextWriter& writer);
  static void Read(const Json& json, engine::Rgba& target, JsonReader& reader);
};

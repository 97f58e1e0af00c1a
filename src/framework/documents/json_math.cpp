/*
 * Converts the engine's Int2 and Rgba to and from JSON objects, one member per component. Each
 * type goes out either as a Json tree or straight to a text writer, so both forms must use the
 * member names Read looks up. Read fills a zeroed local and assigns it last, so a thrown failure
 * leaves the target as it was.
 */
#include "src/framework/documents/json_math.h"

#include <utility>

#include "src/framework/documents/json_serializer.h"

namespace drumfield {

using engine::Int2;
using engine::Rgba;

Json JsonConverter<Int2>::Write(const Int2& value, JsonWriter&) {
  Json object = Json::object();
  object["x"] = value.x;
  object["y"] = value.y;
  return object;
}

void JsonConverter<Int2>::WriteText(const Int2& value, JsonTextWriter& writer) {
  writer.BeginObject();
  writer.Key("x");
  writer.Write(value.x);
  writer.Key("y");
  writer.Write(value.y);
  writer.EndObject();
}

void JsonConverter<Int2>::Read(const Json& json, Int2& target, JsonReader& reader) {
  if (!json.is_object()) reader.Fail(std::string("expected an {x, y} object, found ") + json.type_name());
  Int2 value{0, 0};
  // A component of 2.0 reads as 2, but 2.5 or null fails the read.
  json_detail::ReadMember(json, "x", value.x, reader);
  json_detail::ReadMember(json, "y", value.y, reader);
  target = value;
}

Json JsonConverter<Rgba>::Write(const Rgba& value, JsonWriter&) {
  Json object = Json::object();
  object["r"] = value.r;
  object["g"] = value.g;
  object["b"] = value.b;
  object["a"] = value.a;
  return object;
}

// The channels go out as the document holds them, widened as they are
// rather than as their shortest text (Write's form).
void JsonConverter<Rgba>::WriteText(const Rgba& value, JsonTextWriter& writer) {
  writer.BeginObject();
  // The list's order is the member order in the text.
  for (auto [name, channel] : {std::pair{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}) {
    writer.Key(name);
    writer.Write(static_cast<double>(channel));
  }
  writer.EndObject();
}

void JsonConverter<Rgba>::Read(const Json& json, Rgba& target, JsonReader& reader) {
  if (!json.is_object()) reader.Fail(std::string("expected an {r, g, b, a} object, found ") + json.type_name());
  Rgba value{0, 0, 0, 0};  // members missing from the file are 0, not white
  // A null channel warns and stays 0. One beyond the magnitude limit also stays 0 but leaves the
  // reader's rejected mark set, so a list drops the whole colour.
  json_detail::ReadMember(json, "r", value.r, reader);
  json_detail::ReadMember(json, "g", value.g, reader);
  json_detail::ReadMember(json, "b", value.b, reader);
  json_detail::ReadMember(json, "a", value.a, reader);
  target = value;
}

}  // namespace drumfield

/*
 * Converts an engine::Vec3 to and from a JSON object with one member per axis.
 */
#include "src/battle/json_vec3.h"

#include "src/framework/documents/json_serializer.h"

namespace drumfield {

Json JsonConverter<engine::Vec3>::Write(const engine::Vec3& value, JsonWriter& writer) {
  Json object = Json::object();
  object["x"] = writer.Write(value.x);
  object["y"] = writer.Write(value.y);
  object["z"] = writer.Write(value.z);
  return object;
}

void JsonConverter<engine::Vec3>::Read(const Json& json, engine::Vec3& target, JsonReader& reader) {
  if (!json.is_object()) reader.Fail(std::string("expected an {x, y, z} object, found ") + json.type_name());
  // Starts at zero for members that are missing, and is copied to target only after all three
  // reads, so one that throws leaves target unchanged.
  engine::Vec3 value{};
  json_detail::ReadMember(json, "x", value.x, reader);
  json_detail::ReadMember(json, "y", value.y, reader);
  json_detail::ReadMember(json, "z", value.z, reader);
  target = value;
}

}  // namespace drumfield

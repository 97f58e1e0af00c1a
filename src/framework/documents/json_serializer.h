#pragma once
// The one JSON convention of every document the game writes and reads: the
// writer, the reader and the registration of record classes behind a few
// calls. Records declare their members with DRUMFIELD_RECORD (json_record.h)
// in their headers and are defined once, in their .cpp, with
// DRUMFIELD_RECORD_DEFINE; only files that write or read include this header.
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/documents/json_reader.h"
#include "src/framework/documents/json_text_writer.h"
#include "src/framework/documents/json_writer.h"

namespace drumfield {

// Registers a record class with its own registry and its ancestors'.
template <class Self>
bool RegisterRecord() {
  auto addTo = []<class Base>(std::type_identity<Base>) {
    typename RecordRegistry<Base>::Entry entry{
        std::string(Self::JsonTypeName()),
        std::type_index(typeid(Self)),
        []() -> std::shared_ptr<Base> {
          if constexpr (std::is_abstract_v<Self> || !std::is_default_constructible_v<Self>)
            return nullptr;
          else
            return std::make_shared<Self>();
        },
        [](const Base& value, Json& into, JsonWriter& writer) {
          writer.WriteMembers(static_cast<const Self&>(value), into);
        },
        [](const Json& json, Base& value, JsonReader& reader) {
          reader.ReadMembers(json, static_cast<Self&>(value));
        },
        [](const Base& value, JsonTextWriter& writer) {
          writer.WriteMembers(static_cast<const Self&>(value));
        }};
    RecordRegistry<Base>::Add(std::move(entry));
  };
  addTo(std::type_identity<Self>{});
  // Walk up the declared bases: records, then the first plain base (ModuleData).
  auto walk = [&]<class Current>(auto& self, std::type_identity<Current>) -> void {
    using Base = typename Current::JsonBase;
    if constexpr (!std::is_void_v<Base>) {
      addTo(std::type_identity<Base>{});
      if constexpr (json_detail::Record<Base>) self(self, std::type_identity<Base>{});
    }
  };
  walk(walk, std::type_identity<Self>{});
  return true;
}

// Parses JSON text; deeper nesting than the settings allow is refused. A
// member named twice in one object keeps its last value, and that is added
// to `warnings`.
Json ParseJson(std::string_view text, const JsonSettings& settings = ComposeSerializerSettings(),
               std::vector<std::string>* warnings = nullptr);

// Indented JSON text. Invalid UTF-8 in texts is replaced, never thrown on.
std::string DumpJson(const Json& json, const JsonSettings& settings = ComposeSerializerSettings());

template <class T>
Json ToJson(const T& value, const JsonSettings& settings = ComposeSerializerSettings()) {
  JsonWriter writer(settings);
  return writer.Write(value);
}

// The same text as DumpJson(ToJson(value)), written without the document.
template <class T>
std::string ToJsonText(const T& value, const JsonSettings& settings = ComposeSerializerSettings()) {
  JsonTextWriter writer(settings);
  writer.Write(value);
  return writer.Take();
}

// With `kept`, what the reader does not understand is kept there, for
// ToJsonTextKeeping to write back (json_kept.h).
template <class T>
void FromJson(const Json& json, T& target, const JsonSettings& settings = ComposeSerializerSettings(),
              std::vector<std::string>* warnings = nullptr, JsonKeptContent* kept = nullptr) {
  JsonReader reader(settings, warnings, kept);
  reader.Read(json, target);
}

// Reads a whole document. Empty text or a bare null reads as nothing, which
// is an error like any malformed document.
template <class T>
T FromJsonText(std::string_view text, const JsonSettings& settings = ComposeSerializerSettings(),
               std::vector<std::string>* warnings = nullptr, JsonKeptContent* kept = nullptr) {
  Json json = ParseJson(text, settings, warnings);
  if (json.is_null()) throw JsonError("the document is empty");
  T value{};
  FromJson(json, value, settings, warnings, kept);
  return value;
}

// The text of a document read with `kept`, with what was kept put back in
// its place; each part that has no place any more is added to `lost`, each
// the game now writes itself to `alreadyThere` (JsonKeptContent::RestoreInto).
template <class T>
std::string ToJsonTextKeeping(const T& value, const JsonKeptContent& kept, std::vector<std::string>* lost,
                              const JsonSettings& settings = ComposeSerializerSettings(),
                              std::vector<std::string>* alreadyThere = nullptr) {
  Json json = ToJson(value, settings);
  std::vector<std::string> missing = kept.RestoreInto(json, alreadyThere);
  if (lost) lost->insert(lost->end(), missing.begin(), missing.end());
  return DumpJson(json, settings);
}

}  // namespace drumfield

// Defines what a record's header declared: its registration with the record
// classes, compiled once here instead of in every file that sees the record.
#define DRUMFIELD_RECORD_DEFINE(Self) \
  bool Self::JsonRegister() { return ::drumfield::RegisterRecord<Self>(); }

#pragma once
// Writes values and records straight to JSON text, byte for byte what
// JsonWriter's document dumped with the same settings would be, without
// building the document first. Saving a profile is on the main thread, so
// this is the writer of every save; JsonWriter stays for the cases that
// change the document before it is dumped (content kept for a newer build).
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "src/framework/documents/json_writer.h"

namespace drumfield {

class JsonTextWriter {
 public:
  explicit JsonTextWriter(const JsonSettings& settings)
      : settings_(settings),
        pretty_(settings.indent >= 0),
        step_(pretty_ ? static_cast<unsigned>(settings.indent) : 0u),
        dumper_(nlohmann::detail::output_adapter<char, std::string>(text_), ' ',
                nlohmann::detail::error_handler_t::replace) {}
  JsonTextWriter(const JsonTextWriter&) = delete;
  JsonTextWriter& operator=(const JsonTextWriter&) = delete;

  const JsonSettings& Settings() const { return settings_; }

  template <class T>
  void Write(const T& value);

  // The members of a record, base members first, into the open object.
  template <json_detail::Record T>
  void WriteMembers(const T& record);

  // The shape of what is written; a value follows every Key and every
  // Element.
  void BeginObject() { open_.push_back(0); }
  void Key(std::string_view name) {
    NextEntry('{');
    WriteText(name);
    text_ += pretty_ ? ": " : ":";
  }
  void EndObject() { Close('{', '}'); }
  void BeginArray() { open_.push_back(0); }
  void Element() { NextEntry('['); }
  void EndArray() { Close('[', ']'); }

  // A value already held as a document, written at the current depth.
  void WriteJson(const Json& json) {
    dumper_.dump(json, pretty_, false, step_, static_cast<unsigned>(open_.size()) * step_);
  }

  std::string Take() { return std::move(text_); }

 private:
  void NextEntry(char opening) {
    int& count = open_.back();
    if (count++ == 0) {
      text_ += opening;
    } else {
      text_ += ',';
    }
    if (pretty_) {
      text_ += '\n';
      text_.append(open_.size() * step_, ' ');
    }
  }
  void Close(char opening, char closing) {
    const int count = open_.back();
    open_.pop_back();
    if (count == 0) {
      text_ += opening;
    } else if (pretty_) {
      text_ += '\n';
      text_.append(open_.size() * step_, ' ');
    }
    text_ += closing;
  }

  // Texts with nothing to escape are copied; the rest go through the
  // document's own escaping, which also replaces invalid UTF-8.
  static bool NeedsEscaping(std::string_view value) {
    for (unsigned char c : value)
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) return true;
    return false;
  }
  void WriteText(std::string_view value) {
    if (NeedsEscaping(value)) {
      dumper_.dump(Json(std::string(value)), false, false, 0);
      return;
    }
    text_ += '"';
    text_.append(value);
    text_ += '"';
  }
  template <class I>
  void WriteInteger(I value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    text_.append(digits, end);
  }
  void WriteDouble(double value) {
    if (!std::isfinite(value)) {
      text_ += "null";
      return;
    }
    char digits[64];
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end);
  }

  const JsonSettings& settings_;
  const bool pretty_;
  const unsigned step_;
  std::string text_;
  // Entries written so far in each open object or array, innermost last.
  std::vector<int> open_;
  nlohmann::detail::serializer<Json> dumper_;
};

namespace json_detail {

struct TextWriteVisitor {
  JsonTextWriter& writer;
  template <class M>
  void operator()(const char* name, const M& member) {
    writer.Key(name);
    writer.Write(member);
  }
  template <class M>
  void WriteOnly(const char* name, const M& value) {
    writer.Key(name);
    writer.Write(value);
  }
};

}  // namespace json_detail

template <class T>
void JsonTextWriter::Write(const T& value) {
  using namespace json_detail;
  if constexpr (kCustom<T>) {
    if constexpr (requires { JsonConverter<T>::WriteText(value, *this); }) {
      JsonConverter<T>::WriteText(value, *this);
    } else {
      JsonWriter writer(settings_);
      WriteJson(JsonConverter<T>::Write(value, writer));
    }
  } else if constexpr (std::is_same_v<T, Json>) {
    WriteJson(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    text_ += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    WriteInteger(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    WriteInteger(value);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteDouble(json_detail::WidenFloat(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    WriteDouble(static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    WriteText(std::string_view(value));
  } else if constexpr (IsOptional<T>::value) {
    if (value)
      Write(*value);
    else
      text_ += "null";
  } else if constexpr (IsSharedPtr<T>::value) {
    using Declared = typename T::element_type;
    if (!value) {
      text_ += "null";
      return;
    }
    if constexpr (std::is_polymorphic_v<Declared>) {
      std::type_index actual = typeid(*value);
      if (actual != std::type_index(typeid(Declared))) {
        const auto* entry = RecordRegistry<Declared>::FindByType(actual);
        if (!entry) throw JsonError(std::string("no record class is declared for ") + actual.name());
        BeginObject();
        Key(kTypeTagMember);
        WriteText(entry->name + ", " + settings_.codeUnit);
        entry->writeText(*value, *this);
        EndObject();
        return;
      }
    }
    if constexpr (Record<Declared>) {
      BeginObject();
      WriteMembers(*value);
      EndObject();
    } else if constexpr (std::is_class_v<Declared> && !kCustom<Declared> && !MapLike<Declared> &&
                         !SetLike<Declared> && !ListLike<Declared> &&
                         !std::is_convertible_v<Declared, std::string_view>) {
      text_ += "{}";  // a bare base record such as ModuleData
    } else {
      Write(*value);
    }
  } else if constexpr (Record<T>) {
    BeginObject();
    WriteMembers(value);
    EndObject();
  } else if constexpr (MapLike<T>) {
    BeginObject();
    for (const auto& [key, item] : value) {
      if constexpr (std::is_convertible_v<const typename T::key_type&, std::string_view>)
        Key(std::string_view(key));
      else
        Key(KeyText(key));
      Write(item);
    }
    EndObject();
  } else if constexpr (SetLike<T> || ListLike<T>) {
    BeginArray();
    for (const auto& item : value) {
      Element();
      Write(static_cast<const typename T::value_type&>(item));
    }
    EndArray();
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: declare it with DRUMFIELD_RECORD");
  }
}

template <json_detail::Record T>
void JsonTextWriter::WriteMembers(const T& record) {
  json_detail::TextWriteVisitor visitor{*this};
  T::JsonVisit(record, visitor);
}

}  // namespace drumfield

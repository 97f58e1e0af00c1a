#pragma once
// Reads values and records from JSON (the convention of json_record.h):
// strict about shapes, lenient about values.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/enum_names.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

class JsonReader {
 public:
  JsonReader(const JsonSettings& settings, std::vector<std::string>* warnings)
      : settings_(settings), warnings_(warnings) {}
  const JsonSettings& Settings() const { return settings_; }

  // Reads `json` into `target`, replacing what it held.
  template <class T>
  void Read(const Json& json, T& target);

  // Reads the members found in `json` into an existing record; missing
  // members keep their values.
  template <json_detail::Record T>
  void ReadMembers(const Json& json, T& record);

  [[noreturn]] void Fail(const std::string& what) const { throw JsonError(Where() + what); }
  void Warn(const std::string& what) const {
    if (warnings_) warnings_->push_back(Where() + what);
  }
  // A value beyond the game's limits: warned about once, and the slot keeps
  // its default (an entry of a list or table is left out).
  void Reject(const std::string& what) {
    Warn(what);
    rejected_ = true;
  }
  // Whether the last value read was rejected; clears the mark.
  bool TakeRejected() { return std::exchange(rejected_, false); }

  // Path bookkeeping for messages ("modules.ShopConfig.sections[2]").
  class Scope {
   public:
    Scope(JsonReader& reader, std::string step) : reader_(reader) {
      reader_.path_.push_back(std::move(step));
      if (static_cast<int>(reader_.path_.size()) > reader_.settings_.maxDepth)
        reader_.Fail("the document is nested too deeply");
    }
    ~Scope() { reader_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonReader& reader_;
  };

 private:
  std::string Where() const {
    std::string where;
    for (const auto& step : path_) {
      if (!where.empty() && step.front() != '[') where += '.';
      where += step;
    }
    return where.empty() ? std::string() : where + ": ";
  }

  const JsonSettings& settings_;
  std::vector<std::string>* warnings_;
  std::vector<std::string> path_;
  bool rejected_ = false;
};

namespace json_detail {

struct ReadVisitor {
  JsonReader& reader;
  const Json& from;
  template <class M>
  void operator()(const char* name, M& member) {
    auto it = from.find(name);
    if (it == from.end()) return;
    JsonReader::Scope scope(reader, name);
    reader.Read(*it, member);
    reader.TakeRejected();  // the member kept its default
  }
  template <class M>
  void WriteOnly(const char*, const M&) {}
};

// The class name before the comma of a type tag; a dotted prefix is dropped.
inline std::string_view TagClassName(std::string_view tag) {
  auto comma = tag.find(',');
  std::string_view name = tag.substr(0, comma);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
  return name;
}

// False when the text names no key: the entry is then skipped.
template <class K>
bool KeyFromText(const std::string& text, K& key, JsonReader& reader) {
  if constexpr (std::is_enum_v<K>) {
    auto value = EnumFromName<K>(text);
    if (!value) {
      reader.Warn("unknown key \"" + text + "\" dropped");
      return false;
    }
    key = *value;
    return true;
  } else if constexpr (std::is_integral_v<K>) {
    K number{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size()) reader.Fail("\"" + text + "\" is not a number key");
    key = number;
    return true;
  } else {
    key = K(text);
    return true;
  }
}

template <class T>
T ReadInteger(const Json& json, JsonReader& reader) {
  using Limits = std::numeric_limits<T>;
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(Limits::max())) reader.Fail("number out of range");
    return static_cast<T>(value);
  }
  if (json.is_number_integer()) {
    auto value = json.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (value < static_cast<std::int64_t>(Limits::min()) || value > static_cast<std::int64_t>(Limits::max()))
        reader.Fail("number out of range");
    } else {
      if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(Limits::max()))
        reader.Fail("number out of range");
    }
    return static_cast<T>(value);
  }
  if (json.is_number_float()) {
    // A whole number written with a fraction part (100.0) is accepted.
    double value = json.get<double>();
    if (!std::isfinite(value) || std::trunc(value) != value) reader.Fail("expected a whole number");
    if (value < static_cast<double>(Limits::min()) || value >= std::ldexp(1.0, Limits::digits))
      reader.Fail("number out of range");
    return static_cast<T>(value);
  }
  reader.Fail(std::string("expected a whole number, found ") + json.type_name());
}

}  // namespace json_detail

template <class T>
void JsonReader::Read(const Json& json, T& target) {
  using namespace json_detail;
  if constexpr (kCustom<T>) {
    JsonConverter<T>::Read(json, target, *this);
  } else if constexpr (std::is_same_v<T, Json>) {
    target = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail(std::string("expected true or false, found ") + json.type_name());
    target = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    T value{};
    if (json.is_string()) {
      auto named = EnumFromName<T>(json.get<std::string>());
      if (!named) {
        Warn("unknown value \"" + json.get<std::string>() + "\" ignored");
        return;
      }
      value = *named;
    } else {
      value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, *this));
      if (!IsNamedEnumValue(value)) {
        Warn("unknown value " + json.dump() + " ignored");
        return;
      }
    }
    target = value;
  } else if constexpr (std::is_integral_v<T>) {
    target = ReadInteger<T>(json, *this);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (json.is_null()) {
      // What the writer makes of NaN: keep the default rather than lose the file.
      Warn("null number ignored");
      return;
    }
    if (!json.is_number()) Fail(std::string("expected a number, found ") + json.type_name());
    double value = json.get<double>();
    if (std::is_same_v<T, float> && std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
      Fail("number out of range");
    if (!std::isfinite(value) || std::abs(value) > InputLimits::kMaxMagnitude) {
      Reject("number " + json.dump() + " out of range ignored");
      return;
    }
    target = static_cast<T>(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view> && std::is_constructible_v<T, std::string>) {
    if (!json.is_string()) Fail(std::string("expected a text, found ") + json.type_name());
    const auto& text = json.get_ref<const std::string&>();
    if (text.size() > InputLimits::kMaxTextLength) {
      Reject("a text of " + std::to_string(text.size()) + " characters ignored");
      return;
    }
    target = T(text);
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      target.reset();
      return;
    }
    typename T::value_type value{};
    Read(json, value);
    if (rejected_) return;
    target = std::move(value);
  } else if constexpr (IsSharedPtr<T>::value) {
    using Declared = typename T::element_type;
    if (json.is_null()) {
      target = nullptr;
      return;
    }
    constexpr bool kObjectShaped = Record<Declared> || (std::is_class_v<Declared> && !kCustom<Declared> &&
                                                        !MapLike<Declared> && !SetLike<Declared> &&
                                                        !ListLike<Declared> && !std::is_same_v<Declared, Json> &&
                                                        !std::is_convertible_v<Declared, std::string_view>);
    if constexpr (kObjectShaped) {
      if (!json.is_object()) Fail(std::string("expected an object, found ") + json.type_name());
      if (!json.empty() && json.begin().key() == kTypeTagMember) {
        const Json& tag = json.begin().value();
        if (!tag.is_string()) Fail("the type tag is not a text");
        std::string tagText = tag.get<std::string>();
        const auto* entry = RecordRegistry<Declared>::FindByName(TagClassName(tagText));
        if (!entry) Fail("unknown type \"" + tagText + "\"");
        std::shared_ptr<Declared> created = entry->create();
        if (!created) Fail("type \"" + tagText + "\" cannot be created");
        entry->read(json, *created, *this);
        target = std::move(created);
        return;
      }
      if constexpr (std::is_abstract_v<Declared> || !std::is_default_constructible_v<Declared>) {
        Fail("a type tag is needed here");
      } else {
        auto created = std::make_shared<Declared>();
        if constexpr (Record<Declared>) ReadMembers(json, *created);
        target = std::move(created);
      }
    } else {
      auto created = std::make_shared<Declared>();
      Read(json, *created);
      if (rejected_) return;
      target = std::move(created);
    }
  } else if constexpr (Record<T>) {
    if (!json.is_object()) Fail(std::string("expected an object, found ") + json.type_name());
    T fresh{};
    ReadMembers(json, fresh);
    if (rejected_) return;  // the record's own limits refused it
    target = std::move(fresh);
  } else if constexpr (MapLike<T>) {
    if (!json.is_object()) Fail(std::string("expected an object, found ") + json.type_name());
    if (json.size() > InputLimits::kMaxListLength) {
      Reject("a table of " + std::to_string(json.size()) + " entries ignored");
      return;
    }
    T fresh{};
    for (const auto& [text, item] : json.items()) {
      typename T::key_type key{};
      if (!KeyFromText(text, key, *this)) continue;
      Scope scope(*this, text);
      typename T::mapped_type value{};
      Read(item, value);
      if (TakeRejected()) continue;
      fresh[key] = std::move(value);
    }
    target = std::move(fresh);
  } else if constexpr (SetLike<T> || ListLike<T>) {
    if (!json.is_array()) Fail(std::string("expected a list, found ") + json.type_name());
    if (json.size() > InputLimits::kMaxListLength) {
      Reject("a list of " + std::to_string(json.size()) + " entries ignored");
      return;
    }
    T fresh{};
    size_t index = 0;
    for (const auto& item : json) {
      Scope scope(*this, "[" + std::to_string(index++) + "]");
      typename T::value_type value{};
      Read(item, value);
      if (TakeRejected()) continue;
      if constexpr (SetLike<T>)
        fresh.insert(std::move(value));
      else
        fresh.push_back(std::move(value));
    }
    target = std::move(fresh);
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: declare it with DRUMFIELD_RECORD");
  }
}

template <json_detail::Record T>
void JsonReader::ReadMembers(const Json& json, T& record) {
  if (!json.is_object()) Fail(std::string("expected an object, found ") + json.type_name());
  json_detail::ReadVisitor visitor{*this, json};
  T::JsonVisit(record, visitor);
  // A record with limits of its own brings what it read within them.
  if constexpr (requires { record.JsonCheckLimits(*this); }) record.JsonCheckLimits(*this);
}

namespace json_detail {
// Reads the member `name` of an object into `target` when it is there.
template <class T>
void ReadMember(const Json& json, const char* name, T& target, JsonReader& reader) {
  auto it = json.find(name);
  if (it == json.end()) return;
  JsonReader::Scope scope(reader, name);
  reader.Read(*it, target);
}
}  // namespace json_detail

}  // namespace drumfield

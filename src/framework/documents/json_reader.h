#pragma once
// Reads values and records from JSON (the convention of json_record.h):
// strict about shapes, lenient about values.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/framework/core/enum_names.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_keys.h"
#include "src/framework/documents/json_kept.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

class JsonReader {
 public:
  // With `kept`, what the reader does not understand is kept there to be
  // written back (json_kept.h); without it, it is left out, with a warning
  // where it is more than a member the record does not have.
  JsonReader(const JsonSettings& settings, std::vector<std::string>* warnings, JsonKeptContent* kept = nullptr)
      : settings_(settings), warnings_(warnings), kept_(kept) {}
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

  // A record of a class this build does not know (or an untagged one where a
  // class must be named) stood where the last value was read: the slot kept
  // what it had, and the one who holds the slot keeps the JSON. Clears the mark.
  bool TakeUnknownRecord() { return std::exchange(unknownRecord_, false); }
  // An enumeration value this build does not know: the slot holds its
  // default, which a set does not take. Clears the mark.
  bool TakeUnknownValue() { return std::exchange(unknownValue_, false); }

  // Notes what this build does not understand at the place being read.
  JsonKeptContent* Kept() { return kept_; }
  const JsonKeptContent::Path& KeptPath() const { return keptPath_; }

  // Path bookkeeping for messages ("modules.ShopConfig.sections[2]") and,
  // while content is kept, for the place in the written document.
  class Scope {
   public:
    // A member of an object, by its name.
    Scope(JsonReader& reader, std::string step) : Scope(reader, step, JsonKeptContent::Step{step}) {}
    Scope(JsonReader& reader, std::string step, JsonKeptContent::Step written) : reader_(reader) {
      reader_.path_.push_back(std::move(step));
      if (reader_.kept_) reader_.keptPath_.push_back(std::move(written));
      if (static_cast<int>(reader_.path_.size()) > reader_.settings_.maxDepth)
        reader_.Fail("the document is nested too deeply");
    }
    ~Scope() {
      reader_.path_.pop_back();
      if (reader_.kept_) reader_.keptPath_.pop_back();
    }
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

  // An unknown enumeration value at the current place: kept with the default
  // the slot holds, or warned about.
  template <class E>
  void KeepUnknownValue(const Json& json, E placeholder) {
    unknownValue_ = true;
    if (!kept_) {
      Warn("unknown value " + json.dump() + " ignored");
      return;
    }
    if (!keptPath_.empty() && keptPath_.back().inSet) {
      JsonKeptContent::Path set(keptPath_.begin(), keptPath_.end() - 1);
      kept_->AddSetEntry(set, json);
    } else {
      kept_->AddReplace(keptPath_, json, Json(static_cast<std::underlying_type_t<E>>(placeholder)));
    }
  }
  void KeepUnknownRecord(const std::string& why) {
    unknownRecord_ = true;
    Warn(why + (kept_ ? ", kept as it is" : ", ignored"));
  }

  const JsonSettings& settings_;
  std::vector<std::string>* warnings_;
  JsonKeptContent* kept_;
  std::vector<std::string> path_;
  JsonKeptContent::Path keptPath_;
  // The object being read through its type tag, whose "$type" is therefore known.
  const Json* taggedObject_ = nullptr;
  bool rejected_ = false;
  bool unknownRecord_ = false;
  bool unknownValue_ = false;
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
    reader.TakeUnknownValue();
    if (reader.TakeUnknownRecord() && reader.Kept()) reader.Kept()->AddUnplaceable(reader.KeptPath(), *it);
  }
  template <class M>
  void WriteOnly(const char*, const M&) {}
};

// The member names a record reads or writes.
struct NameVisitor {
  std::vector<std::string_view>& names;
  template <class M>
  void operator()(const char* name, const M&) {
    names.push_back(name);
  }
  template <class M>
  void WriteOnly(const char* name, const M&) {
    names.push_back(name);
  }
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

// False when the text names no key: the entry is then skipped (and kept
// when the reader keeps what it does not know).
template <class K>
bool KeyFromText(const std::string& text, K& key, JsonReader& reader) {
  if constexpr (std::is_enum_v<K>) {
    auto value = EnumFromName<K>(text);
    if (!value) {
      if (!reader.Kept()) reader.Warn("unknown key \"" + text + "\" dropped");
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
        KeepUnknownValue(json, target);
        return;
      }
      value = *named;
    } else {
      value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, *this));
      if (!IsNamedEnumValue(value)) {
        KeepUnknownValue(json, target);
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
        // A class of a newer build, say: only this record is left out.
        if (!entry) return KeepUnknownRecord("a record of the unknown type \"" + tagText + "\"");
        std::shared_ptr<Declared> created = entry->create();
        if (!created) return KeepUnknownRecord("a record of the type \"" + tagText + "\", which cannot be made");
        const Json* outer = std::exchange(taggedObject_, &json);
        entry->read(json, *created, *this);
        taggedObject_ = outer;
        if (rejected_) return;
        target = std::move(created);
        return;
      }
      if constexpr (!Record<Declared>) {
        // A bare base record names no class to read its members into.
        return KeepUnknownRecord("a record without a type tag");
      } else if constexpr (std::is_abstract_v<Declared> || !std::is_default_constructible_v<Declared>) {
        Fail("a type tag is needed here");
      } else {
        auto created = std::make_shared<Declared>();
        ReadMembers(json, *created);
        if (rejected_) return;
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
      if (!KeyFromText(text, key, *this)) {
        if (kept_) kept_->AddMember(keptPath_, text, item);
        continue;
      }
      // The writer spells the key its own way ("gold" comes back "Gold").
      const std::string written = kept_ ? KeyText(key) : std::string();
      Scope scope(*this, text, JsonKeptContent::Step{written});
      typename T::mapped_type value{};
      Read(item, value);
      TakeUnknownValue();  // the entry holds the default in its place
      if (TakeUnknownRecord()) {
        if (kept_) {
          JsonKeptContent::Path table(keptPath_.begin(), keptPath_.end() - 1);
          kept_->AddMember(table, written, item);
        }
        continue;
      }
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
    const size_t keptBefore = kept_ ? kept_->Size() : 0;
    for (const auto& item : json) {
      JsonKeptContent::Step written;
      written.isIndex = true;
      written.index = fresh.size();
      written.inSet = SetLike<T>;
      Scope scope(*this, "[" + std::to_string(index++) + "]", written);
      typename T::value_type value{};
      Read(item, value);
      if (TakeUnknownRecord()) {
        if (kept_) kept_->AddUnplaceable(keptPath_, item);
        continue;
      }
      if (TakeRejected()) continue;
      // A set would take the default in place of the unknown value; a list
      // keeps the default, so the positions after it stay as they were.
      if (TakeUnknownValue() && SetLike<T>) continue;
      if constexpr (SetLike<T>)
        fresh.insert(std::move(value));
      else
        fresh.push_back(std::move(value));
    }
    if (kept_ && kept_->Size() > keptBefore) kept_->GuardList(keptPath_, fresh.size());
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
  if (kept_) {
    // Members the record does not have: a newer build's, kept for it.
    std::vector<std::string_view> names;
    json_detail::NameVisitor named{names};
    T::JsonVisit(record, named);
    const bool tagged = taggedObject_ == &json;
    bool first = true;
    for (const auto& [name, value] : json.items()) {
      const bool tag = first && tagged && name == kTypeTagMember;
      first = false;
      if (tag || std::find(names.begin(), names.end(), name) != names.end()) continue;
      kept_->AddMember(keptPath_, name, value);
    }
  }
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

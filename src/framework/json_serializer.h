#pragma once
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <concepts>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "src/framework/enum_names.h"
#include "src/framework/hash_table.h"

// The one JSON convention of every document the game writes and reads.
// Records declare their members with DRUMFIELD_RECORD (json_record.h); this
// header holds the writer, the reader and the registry of record classes.
namespace drumfield {

// Objects keep their member order, so "$type" can be written and found first.
using Json = nlohmann::ordered_json;

struct JsonSettings {
  int indent = 2;
  // Deeper documents are refused instead of exhausting the stack.
  int maxDepth = 256;
  // The word after the class name in a type tag.
  std::string codeUnit = "Drumfield";
};

// The settings used by every load, save and copy.
inline JsonSettings ComposeSerializerSettings() { return JsonSettings{}; }

inline constexpr std::string_view kTypeTagMember = "$type";

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonWriter;
class JsonReader;

// A custom shape for a value type (Int2, Rgba, grid maps): specialise with
//   static constexpr bool kCustom = true;
//   static Json Write(const T&, JsonWriter&);
//   static void Read(const Json&, T&, JsonReader&);
template <class T>
struct JsonConverter {
  static constexpr bool kCustom = false;
};

namespace json_detail {

template <class T>
concept Record = requires { typename T::JsonSelf; } && std::same_as<typename T::JsonSelf, T>;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept MapLike = !Record<T> && requires {
  typename T::key_type;
  typename T::mapped_type;
} && requires(T t, const typename T::key_type& k) { t[k]; };

template <class T>
concept SetLike = !Record<T> && !MapLike<T> && requires(T t) {
  typename T::key_type;
  t.insert(std::declval<typename T::value_type>());
};

template <class T>
concept ListLike = !Record<T> && !MapLike<T> && !SetLike<T> && !std::is_convertible_v<T, std::string_view> &&
                   requires(T t) {
                     typename T::value_type;
                     t.push_back(std::declval<typename T::value_type>());
                     t.begin();
                   };

template <class T>
constexpr bool kCustom = JsonConverter<T>::kCustom;

}  // namespace json_detail

// Record classes by name, per declared base class. A record registers itself
// (through DRUMFIELD_RECORD) with its own registry and with those of all its
// ancestors, so a slot declared as Base can create any class derived from it.
template <class Base>
class RecordRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::shared_ptr<Base> (*create)();
    void (*write)(const Base&, Json&, JsonWriter&);
    void (*read)(const Json&, Base&, JsonReader&);
  };

  static void Add(Entry entry) {
    auto& state = State();
    if (state.byName.contains(entry.name)) return;
    auto stored = std::make_shared<Entry>(std::move(entry));
    state.byType.emplace(stored->type, stored);
    state.byName.emplace(stored->name, stored);
  }
  static const Entry* FindByName(std::string_view name) {
    auto& byName = State().byName;
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second.get();
  }
  static const Entry* FindByType(std::type_index type) {
    auto& byType = State().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second.get();
  }

 private:
  struct Tables {
    std::unordered_map<std::string, std::shared_ptr<Entry>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<Entry>> byType;
  };
  static Tables& State() {
    static Tables tables;
    return tables;
  }
};

class JsonWriter {
 public:
  explicit JsonWriter(const JsonSettings& settings) : settings_(settings) {}
  const JsonSettings& Settings() const { return settings_; }

  template <class T>
  Json Write(const T& value);

  // The members of a record, base members first, appended to `into`.
  template <json_detail::Record T>
  void WriteMembers(const T& record, Json& into);

 private:
  const JsonSettings& settings_;
};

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
};

namespace json_detail {

// Visitors handed to a record's member list.
struct WriteVisitor {
  JsonWriter& writer;
  Json& into;
  template <class M>
  void operator()(const char* name, const M& member) {
    into[name] = writer.Write(member);
  }
  // A value that is written but never read back (a computed property).
  template <class M>
  void WriteOnly(const char* name, const M& value) {
    into[name] = writer.Write(value);
  }
};

struct ReadVisitor {
  JsonReader& reader;
  const Json& from;
  template <class M>
  void operator()(const char* name, M& member) {
    auto it = from.find(name);
    if (it == from.end()) return;
    JsonReader::Scope scope(reader, name);
    reader.Read(*it, member);
  }
  template <class M>
  void WriteOnly(const char*, const M&) {}
};

template <class Base, class Self, class V>
void VisitBase(Self& self, V& visitor) {
  if constexpr (Record<Base>) {
    using BaseRef = std::conditional_t<std::is_const_v<Self>, const Base&, Base&>;
    Base::JsonVisit(static_cast<BaseRef>(self), visitor);
  }
}

// The class name before the comma of a type tag; a dotted prefix is dropped.
inline std::string_view TagClassName(std::string_view tag) {
  auto comma = tag.find(',');
  std::string_view name = tag.substr(0, comma);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  if (auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
  return name;
}

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    return EnumName(key);
  } else if constexpr (std::is_same_v<K, bool>) {
    return key ? "true" : "false";
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return std::string(std::string_view(key));
  } else {
    static_assert(sizeof(K) == 0, "table keys are enumerations, numbers or texts");
  }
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

// 0.1f written as 0.1 rather than 0.10000000149011612.
inline double WidenFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double widened = static_cast<double>(value);
  if (ec == std::errc()) std::from_chars(buffer, end, widened);
  return widened;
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
Json JsonWriter::Write(const T& value) {
  using namespace json_detail;
  if constexpr (kCustom<T>) {
    return JsonConverter<T>::Write(value, *this);
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(json_detail::WidenFloat(value));  // NaN and infinities come out as null
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Json(std::string(std::string_view(value)));
  } else if constexpr (IsOptional<T>::value) {
    return value ? Write(*value) : Json(nullptr);
  } else if constexpr (IsSharedPtr<T>::value) {
    using Declared = typename T::element_type;
    if (!value) return Json(nullptr);
    if constexpr (std::is_polymorphic_v<Declared>) {
      std::type_index actual = typeid(*value);
      if (actual != std::type_index(typeid(Declared))) {
        const auto* entry = RecordRegistry<Declared>::FindByType(actual);
        if (!entry) throw JsonError(std::string("no record class is declared for ") + actual.name());
        Json object = Json::object();
        object[std::string(kTypeTagMember)] = entry->name + ", " + settings_.codeUnit;
        entry->write(*value, object, *this);
        return object;
      }
    }
    if constexpr (Record<Declared>) {
      Json object = Json::object();
      WriteMembers(*value, object);
      return object;
    } else if constexpr (std::is_class_v<Declared> && !kCustom<Declared> && !MapLike<Declared> &&
                         !SetLike<Declared> && !ListLike<Declared> &&
                         !std::is_convertible_v<Declared, std::string_view>) {
      return Json::object();  // a bare base record such as ModuleData
    } else {
      return Write(*value);
    }
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    WriteMembers(value, object);
    return object;
  } else if constexpr (MapLike<T>) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[KeyText(key)] = Write(item);
    return object;
  } else if constexpr (SetLike<T> || ListLike<T>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(Write(static_cast<const typename T::value_type&>(item)));
    return array;
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: declare it with DRUMFIELD_RECORD");
  }
}

template <json_detail::Record T>
void JsonWriter::WriteMembers(const T& record, Json& into) {
  json_detail::WriteVisitor visitor{*this, into};
  T::JsonVisit(record, visitor);
}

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
    target = static_cast<T>(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view> && std::is_constructible_v<T, std::string>) {
    if (!json.is_string()) Fail(std::string("expected a text, found ") + json.type_name());
    target = T(json.get<std::string>());
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      target.reset();
      return;
    }
    typename T::value_type value{};
    Read(json, value);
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
      target = std::move(created);
    }
  } else if constexpr (Record<T>) {
    if (!json.is_object()) Fail(std::string("expected an object, found ") + json.type_name());
    T fresh{};
    ReadMembers(json, fresh);
    target = std::move(fresh);
  } else if constexpr (MapLike<T>) {
    if (!json.is_object()) Fail(std::string("expected an object, found ") + json.type_name());
    T fresh{};
    for (const auto& [text, item] : json.items()) {
      typename T::key_type key{};
      if (!KeyFromText(text, key, *this)) continue;
      Scope scope(*this, text);
      typename T::mapped_type value{};
      Read(item, value);
      fresh[key] = std::move(value);
    }
    target = std::move(fresh);
  } else if constexpr (SetLike<T> || ListLike<T>) {
    if (!json.is_array()) Fail(std::string("expected a list, found ") + json.type_name());
    T fresh{};
    size_t index = 0;
    for (const auto& item : json) {
      Scope scope(*this, "[" + std::to_string(index++) + "]");
      typename T::value_type value{};
      Read(item, value);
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
}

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

// The name a record class is tagged and keyed with: its declared name, else
// `fallback` (the class name the module framework derives).
template <class T>
std::string RecordClassName(const std::string& fallback) {
  if constexpr (json_detail::Record<T>)
    return std::string(T::JsonTypeName());
  else
    return fallback;
}

// Makes sure a record class can be written and read in a slot declared as
// Root, also when the class has not declared its members yet (it is then
// saved as an empty object under its tag). Module classes call this for their
// records before any document is read.
template <class T, class Root>
void EnsureRecordClass(std::string_view name) {
  static const bool registered = [name] {
    if constexpr (json_detail::Record<T>) {
      return RegisterRecord<T>();
    } else {
      static_assert(std::is_base_of_v<Root, T>);
      RecordRegistry<Root>::Add(typename RecordRegistry<Root>::Entry{
          std::string(name), std::type_index(typeid(T)),
          []() -> std::shared_ptr<Root> {
            if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
              return nullptr;
            else
              return std::make_shared<T>();
          },
          [](const Root&, Json&, JsonWriter&) {}, [](const Json&, Root&, JsonReader&) {}});
      return true;
    }
  }();
  (void)registered;
}

// Parses JSON text; deeper nesting than the settings allow is refused.
Json ParseJson(std::string_view text, const JsonSettings& settings = ComposeSerializerSettings());

// Indented JSON text. Invalid UTF-8 in texts is replaced, never thrown on.
std::string DumpJson(const Json& json, const JsonSettings& settings = ComposeSerializerSettings());

template <class T>
Json ToJson(const T& value, const JsonSettings& settings = ComposeSerializerSettings()) {
  JsonWriter writer(settings);
  return writer.Write(value);
}

template <class T>
std::string ToJsonText(const T& value, const JsonSettings& settings = ComposeSerializerSettings()) {
  return DumpJson(ToJson(value, settings), settings);
}

template <class T>
void FromJson(const Json& json, T& target, const JsonSettings& settings = ComposeSerializerSettings(),
              std::vector<std::string>* warnings = nullptr) {
  JsonReader reader(settings, warnings);
  reader.Read(json, target);
}

// Reads a whole document. Empty text or a bare null reads as nothing, which
// is an error like any malformed document.
template <class T>
T FromJsonText(std::string_view text, const JsonSettings& settings = ComposeSerializerSettings(),
               std::vector<std::string>* warnings = nullptr) {
  Json json = ParseJson(text, settings);
  if (json.is_null()) throw JsonError("the document is empty");
  T value{};
  FromJson(json, value, settings, warnings);
  return value;
}

}  // namespace drumfield

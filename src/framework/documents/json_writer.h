#pragma once
// Writes values and records as JSON (the convention of json_record.h).
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

#include "engine/core/decimal_text.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/documents/json_keys.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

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

namespace json_detail {

// Appends a member to an object under a name it does not have yet (a
// record's member names, a map's keys): no search through the members
// before it, which made writing a large object quadratic.
inline void AppendMember(Json& object, std::string name, Json&& value) {
  if (!object.is_object()) object = Json::object();
  auto& members = object.get_ref<Json::object_t&>();
  static_cast<std::vector<Json::object_t::value_type>&>(members).emplace_back(std::move(name), std::move(value));
}

struct WriteVisitor {
  JsonWriter& writer;
  Json& into;
  template <class M>
  void operator()(const char* name, const M& member) {
    AppendMember(into, name, writer.Write(member));
  }
  // A value that is written but never read back (a computed property).
  template <class M>
  void WriteOnly(const char* name, const M& value) {
    AppendMember(into, name, writer.Write(value));
  }
};

// 0.1f written as 0.1 rather than 0.10000000149011612.
inline double WidenFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  return engine::DecimalText::ReadDouble(engine::DecimalText::Shortest(value), static_cast<double>(value));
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
    for (const auto& [key, item] : value) AppendMember(object, KeyText(key), Write(item));
    return object;
  } else if constexpr (SetLike<T> || ListLike<T>) {
    Json array = Json::array();
    array.get_ref<Json::array_t&>().reserve(value.size());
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

}  // namespace drumfield

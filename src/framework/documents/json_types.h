#pragma once
// The shapes every document shares: the JSON value type, the settings of a
// read or write, the error a read throws and the shape tests of the writer
// and the reader. Light enough for every record header.
#include <concepts>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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
class JsonTextWriter;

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

}  // namespace drumfield

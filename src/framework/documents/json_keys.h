#pragma once
// How a table key is spelled in JSON, for the writer and for the reader that
// must find a key again where the writer will put it.
#include <string>
#include <string_view>
#include <type_traits>

#include "src/framework/core/enum_names.h"

namespace drumfield::json_detail {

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

}  // namespace drumfield::json_detail

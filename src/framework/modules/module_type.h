#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"

namespace drumfield {

// A module class: its identity and its class name, which keys log lines,
// progress messages and the documents' records.
struct ModuleType {
  std::type_index type = typeid(void);
  std::string name;

  static ModuleType Of(const std::type_info& info) { return {std::type_index(info), engine::ShortTypeName(info)}; }
  template <class T>
  static ModuleType Of() {
    return {std::type_index(typeid(T)), engine::TypeName<T>()};
  }
  bool operator==(const ModuleType& other) const { return type == other.type; }
};

using ModuleTypes = std::vector<ModuleType>;

template <class... T>
ModuleTypes ModuleTypesOf() {
  return ModuleTypes{ModuleType::Of<T>()...};
}

}  // namespace drumfield

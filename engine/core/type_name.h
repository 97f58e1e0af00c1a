#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The class name without namespaces or template arguments' namespaces, as
// records and modules are keyed by it ("PlayerResourcesData").
std::string DemangledName(const std::type_info& info);
std::string ShortTypeName(const std::type_info& info);

template <class T>
const std::string& TypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine

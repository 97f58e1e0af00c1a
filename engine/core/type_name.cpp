/*
 * Turns a type's runtime name into a readable one, first undoing the ABI's mangling, then
 * stripping the qualifiers.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& info) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string ShortTypeName(const std::type_info& info) {
  std::string full = DemangledName(info);
  // Removed first, because the space inside it would make the loop below write out "(anonymous" as
  // a name.
  const std::string anonymous = "(anonymous namespace)::";
  for (size_t at; (at = full.find(anonymous)) != std::string::npos;) full.erase(at, anonymous.size());
  // Drop every "ns::" qualifier, also inside template arguments.
  std::string out;
  // The identifier being read: "::" discards it, a delimiter writes it out, so "a::Box<b::Item>"
  // gives "Box<Item>".
  std::string token;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      token.clear();
      ++i;
      continue;
    }
    if (c == '<' || c == '>' || c == ',' || c == ' ') {
      out += token;
      out += c;
      token.clear();
      continue;
    }
    token += c;
  }
  out += token;
  return out;
}

}  // namespace engine

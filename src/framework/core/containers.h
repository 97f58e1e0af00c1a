#pragma once
#include <algorithm>

namespace drumfield {

// True when `list` holds `value`.
template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace drumfield

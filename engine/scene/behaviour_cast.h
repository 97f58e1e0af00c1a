#pragma once
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace engine {

// dynamic_cast for the scene's hot walks (every frame asks every node for
// its rect transform, graphics and layout controllers). The answer for one
// concrete class and one target never changes, so it is worked out once per
// pair and then found by the class's type_info address; dynamic_cast itself
// compares class names along the hierarchy on every call. The answers hold
// no game's state, so they outlive games.
template <class T, class B>
T* BehaviourCast(B* object) {
  if (!object) return nullptr;
  struct Answer {
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the object to its T part
    bool isT;
  };
  thread_local std::vector<Answer> answers;
  const std::type_info* type = &typeid(*object);
  char* base = reinterpret_cast<char*>(object);
  for (const Answer& a : answers) {
    if (a.type == type) return a.isT ? reinterpret_cast<T*>(base + a.offset) : nullptr;
  }
  T* cast = dynamic_cast<T*>(object);
  answers.push_back({type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr});
  return cast;
}

}  // namespace engine

#pragma once
#include <memory>
#include <type_traits>

// Read-with-insert for any keyed map (std::map, std::unordered_map, HashTable).
// Both leave the key present.
namespace drumfield::DictionaryExtensions {

template <class T>
struct IsSharedSlot : std::false_type {};
template <class T>
struct IsSharedSlot<std::shared_ptr<T>> : std::true_type {};

// The value at `key`; a missing key first gets a new instance of the value
// type (a new record behind a shared slot).
template <class Map>
typename Map::mapped_type& GetOrCreate(Map& dictionary, const typename Map::key_type& key) {
  using Value = typename Map::mapped_type;
  if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
  Value fresh{};
  if constexpr (IsSharedSlot<Value>::value) fresh = std::make_shared<typename Value::element_type>();
  return dictionary.emplace(key, std::move(fresh)).first->second;
}

// The value at `key`; a missing key first gets the value type's default
// (0, false, or an empty slot).
template <class Map>
typename Map::mapped_type& GetOrDefault(Map& dictionary, const typename Map::key_type& key) {
  if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
  return dictionary.emplace(key, typename Map::mapped_type{}).first->second;
}

}  // namespace drumfield::DictionaryExtensions

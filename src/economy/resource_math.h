#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/rounding.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

using ResourceTable = HashTable<ResourceId, double>;

// Arithmetic on resource tables: prices, balances, rewards. Every operation
// returns a new table and leaves its arguments as they were; only IsEnough
// adds the keys it looks up to `have` (with 0).
namespace Utils {

// Whether `have` covers every amount of `need`; Time is never compared.
bool IsEnough(ResourceTable& have, const ResourceTable& need);

// `a` without Time, minus every amount of `b` except Time; may go negative.
ResourceTable Minus(const ResourceTable& a, const ResourceTable& b);

// `a` with the entries of `b` replacing or adding their keys.
ResourceTable Merge(const ResourceTable& a, const ResourceTable& b);

namespace detail {
template <class K, class V>
HashTable<K, V> SumTables(const HashTable<K, V>& a, const HashTable<K, V>& b) {
  HashTable<K, V> result(a);
  for (const auto& [key, value] : b) result[key] += value;
  return result;
}
}  // namespace detail

// `a` plus `b`, key by key (`Summ` is the sum); nothing is skipped, Time included.
template <class K>
HashTable<K, double> Summ(const HashTable<K, double>& a, const HashTable<K, double>& b) {
  return detail::SumTables(a, b);
}

template <class K>
HashTable<K, int> SummInt(const HashTable<K, int>& a, const HashTable<K, int>& b) {
  return detail::SumTables(a, b);
}

// `a` minus `b`, key by key; nothing is skipped.
template <class K>
HashTable<K, int> MinusInt(const HashTable<K, int>& a, const HashTable<K, int>& b) {
  HashTable<K, int> result(a);
  for (const auto& [key, value] : b) result[key] -= value;
  return result;
}

template <class K>
HashTable<K, double> Multiply(const HashTable<K, double>& a, double mult) {
  HashTable<K, double> result;
  for (const auto& [key, value] : a) result.Set(key, value * mult);
  return result;
}

// Scaled and rounded half to even: {Gold: 5} x 0.5 gives {Gold: 2}.
template <class K>
HashTable<K, double> MultiplyRound(const HashTable<K, double>& a, double mult) {
  HashTable<K, double> result;
  for (const auto& [key, value] : a) result.Set(key, RoundHalfToEven(value * mult));
  return result;
}

// Counts summed per entity, in the order entities first appear.
template <class K>
HashTable<K, double> TableFromList(const std::vector<ContentObject<K>>& list) {
  HashTable<K, double> result;
  for (const auto& item : list) result[item.entity] += item.count;
  return result;
}

// True when there is no table or no amount in it is above 0.
bool IsEmpty(const ResourceTable* table);
bool IsEmpty(const ResourceTable& table);
bool IsEmpty(const HashTable<ResourceId, int>& table);
bool IsEmptyResources(const HashTable<std::string, double>& res);

// Keys given by name, in their exact letter case; a name that is not a value
// of E throws std::invalid_argument naming it.
template <NamedEnum E>
HashTable<E, int> DictStringToDictionary(const HashTable<std::string, int>& dict) {
  HashTable<E, int> result;
  for (const auto& [name, value] : dict) {
    std::optional<E> key;
    for (const auto& entry : EnumEntries<E>()) {
      if (entry.name == name) {
        key = entry.value;
        break;
      }
    }
    if (!key) throw std::invalid_argument("\"" + name + "\" is not a known name");
    result.Set(*key, value);
  }
  return result;
}

}  // namespace Utils

}  // namespace drumfield

/*
 * Implements the table arithmetic behind balances and prices. Time is left out of comparisons and
 * subtractions, while Merge treats it like any other key.
 */
#include "src/economy/resource_math.h"

namespace drumfield::Utils {

bool IsEnough(ResourceTable& have, const ResourceTable& need) {
  for (const auto& [key, amount] : need) {
    if (key == ResourceId::Time) continue;
    // The lookup adds a missing key with 0, and the first shortfall ends the loop, so later keys
    // are not added. A NaN on either side counts as not enough.
    if (!(have[key] >= amount)) return false;
  }
  return true;
}

ResourceTable Minus(const ResourceTable& a, const ResourceTable& b) {
  ResourceTable result;
  for (const auto& [key, amount] : a) {
    if (key != ResourceId::Time) result.Set(key, amount);
  }
  for (const auto& [key, amount] : b) {
    // A key found only in `b` starts from 0: {Gold: 10} minus {Gold: 3, Gem: 2} gives {Gold: 7,
    // Gem: -2}.
    if (key != ResourceId::Time) result[key] -= amount;
  }
  return result;
}

ResourceTable Merge(const ResourceTable& a, const ResourceTable& b) {
  ResourceTable result(a);
  for (const auto& [key, amount] : b) result.Set(key, amount);
  return result;
}

bool IsEmpty(const ResourceTable* table) { return table == nullptr || IsEmpty(*table); }

bool IsEmpty(const ResourceTable& table) {
  for (const auto& entry : table) {
    if (entry.second > 0) return false;
  }
  return true;
}

bool IsEmpty(const HashTable<ResourceId, int>& table) {
  for (const auto& entry : table) {
    if (entry.second > 0) return false;
  }
  return true;
}

bool IsEmptyResources(const HashTable<std::string, double>& res) {
  for (const auto& entry : res) {
    if (entry.second > 0) return false;
  }
  return true;
}

}  // namespace drumfield::Utils

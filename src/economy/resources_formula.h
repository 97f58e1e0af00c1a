#pragma once
#include <algorithm>
#include <memory>

#include "src/economy/formula.h"
#include "src/framework/core/rounding.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

// A table of formulas evaluated together: a unit's price per resource at a
// level, or its stats per level. Formulas are held by shared pointer so that
// merged tables share them with their sources; a missing key reads as a new
// zero formula, and an empty slot (null in a file) counts as zero.
template <class T>
class ResourcesFormula : public HashTable<T, std::shared_ptr<Formula>> {
  using Base = HashTable<T, std::shared_ptr<Formula>>;

 public:
  using Base::Base;
  ResourcesFormula() = default;
  explicit ResourcesFormula(const Base& table) : Base(table) {}

  HashTable<T, double> Calculate(double x) const {
    return Evaluate([x](const Formula& f) { return f.Calculate(x); });
  }

  HashTable<T, double> CalculateRound(double x) const {
    return Evaluate([x](const Formula& f) { return static_cast<double>(f.CalculateRound(x)); });
  }

  // Like CalculateRound with negative amounts raised to 0.
  HashTable<T, double> CalculateRoundPositive(double x) const {
    return Evaluate([x](const Formula& f) { return static_cast<double>(std::max<int64_t>(0, f.CalculateRound(x))); });
  }

  HashTable<T, int> CalculateRoundInt(double x) const {
    HashTable<T, int> result;
    for (const auto& [key, formula] : *this) result.Set(key, SaturatingToInt32(Of(formula).CalculateRound(x)));
    return result;
  }

  // Every entry of `first`, then those of `second` replacing or adding their
  // keys. The formula objects themselves are shared, not copied.
  static ResourcesFormula Merge(const ResourcesFormula& first, const ResourcesFormula& second) {
    ResourcesFormula result(first);
    for (const auto& [key, formula] : second) result.Set(key, formula);
    return result;
  }

 private:
  static const Formula& Of(const std::shared_ptr<Formula>& formula) {
    static const Formula kZero;
    return formula ? *formula : kZero;
  }

  template <class F>
  HashTable<T, double> Evaluate(F evaluate) const {
    HashTable<T, double> result;
    for (const auto& [key, formula] : *this) result.Set(key, evaluate(Of(formula)));
    return result;
  }
};

}  // namespace drumfield

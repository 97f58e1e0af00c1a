/*
 * Evaluates the sum of a constant, a linear, a power and an exponential term for one number. The
 * factories fill only the fields they need, and the others stay 0.
 */
#include "src/economy/formula.h"

#include <cmath>

#include "src/framework/core/rounding.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

Formula Formula::Linear(double offset, double k) {
  Formula formula;
  formula.offset = offset;
  formula.linearMultiplier = k;
  return formula;
}

Formula Formula::Const(double offset) {
  Formula formula;
  formula.offset = offset;
  return formula;
}

Formula Formula::Grown(double atLevelOne, double growth) {
  Formula formula;
  formula.exponentialFunctionMultiplier = atLevelOne;
  formula.exponentialFunctionBase = growth;
  formula.exponentialFunctionPowerMultiplier = 1;
  // The exponent becomes x - 1, so level 1 gives the starting value itself: 100 with growth 1.1 is
  // 100 at level 1 and about 121 at level 3.
  formula.exponentialFunctionPowerOffset = -1;
  return formula;
}

double Formula::Calculate(double x) const {
  // Added left to right in this order; tuned prices depend on it to the last bit.
  double value = offset;
  value += linearMultiplier * x;
  // An unset term adds nothing: pow with exponent 0 is 1, and its multiplier is 0.
  value += powerFunctionMultiplier * std::pow(x, powerFunctionPower);
  value += exponentialFunctionMultiplier *
           std::pow(exponentialFunctionBase, exponentialFunctionPowerOffset + exponentialFunctionPowerMultiplier * x);
  return value;
}

int64_t Formula::CalculateRound(double x) const {
  const double value = Calculate(x);
  if (value == 0) return 0;
  // Must precede the rounding, which would turn 0.4 into 0.
  if (std::fabs(value) < 1) return value > 0 ? 1 : -1;
  return SaturatingToInt64(RoundHalfToEven(value));
}

DRUMFIELD_RECORD_DEFINE(Formula)

}  // namespace drumfield

#pragma once
#include <cstdint>

#include "src/framework/documents/json_record.h"

namespace drumfield {

// A level-dependent value: an offset, a linear term, a power term and an
// exponential term of one number x (as a rule the level). Configuration
// writes it under the field names below; every field defaults to 0.
struct Formula {
  double offset = 0;
  double linearMultiplier = 0;
  double powerFunctionMultiplier = 0;
  double powerFunctionPower = 0;
  double exponentialFunctionMultiplier = 0;
  double exponentialFunctionBase = 0;
  double exponentialFunctionPowerMultiplier = 0;
  double exponentialFunctionPowerOffset = 0;

  static Formula Linear(double offset, double k);
  static Formula Const(double offset);
  // `atLevelOne` × growth^(x - 1): a value that grows by a share per level.
  static Formula Grown(double atLevelOne, double growth);

  double Calculate(double x) const;

  // Rounded half to even, except that a small non-zero value never rounds
  // to 0: anything in (0, 1) gives 1 and anything in (-1, 0) gives -1, so a
  // cheap upgrade never becomes free. An exact 0 stays 0.
  int64_t CalculateRound(double x) const;

  bool operator==(const Formula&) const = default;

  DRUMFIELD_RECORD(Formula, void, offset, linearMultiplier, powerFunctionMultiplier, powerFunctionPower,
                   exponentialFunctionMultiplier, exponentialFunctionBase, exponentialFunctionPowerMultiplier,
                   exponentialFunctionPowerOffset)
};

}  // namespace drumfield

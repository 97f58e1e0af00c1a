#include "src/economy/content_object.h"

#include <cmath>

#include "engine/core/random.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {

// A double in [0, 1) with full precision from the game's one random stream.
// Every draw takes the next number of the stream, so ranges drawn in the same
// instant (a chest's gold and its cards) are independent of each other.
double UniformUnit() {
  constexpr int kMantissaBits = 53;
  const uint64_t bits = engine::Random::NextBits() >> (64 - kMantissaBits);
  return std::ldexp(static_cast<double>(bits), -kMantissaBits);
}

}  // namespace

double RangeObject::GenerateValue(bool isInteger) const {
  double value = from + UniformUnit() * (to - from);
  // A draw just below 1 can round up to `to` itself; the range stays open.
  if (from < to && value >= to) value = std::nextafter(to, from);
  return isInteger ? std::trunc(value) : value;
}

void RangeObject::JsonCheckLimits(JsonReader& reader) {
  if (from >= 0 && from <= to) return;
  reader.Reject("the range " + ToString() + (from > to ? " runs downwards" : " goes below 0") + " and is ignored");
}

std::string RangeObject::ToString() const {
  return "(" + Formats::General(from) + "-" + Formats::General(to) + ")";
}

DRUMFIELD_RECORD_DEFINE(RangeObject)

}  // namespace drumfield

#include "engine/core/random.h"

namespace engine {

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Our own mapping rather than std::uniform_int_distribution, whose output
  // differs between standard libraries and would break replays.
  uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
  return int(int64_t(min) + int64_t(NextBits() % span));
}

float RandomStream::Value() {
  return float(double(NextBits() >> 11) * (1.0 / double((uint64_t(1) << 53) - 1)));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

RandomStream& Random::Stream() {
  static thread_local RandomStream stream(seed_);
  return stream;
}

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  Stream().Seed(seed);
}

uint64_t Random::CurrentSeed() { return seed_; }

}  // namespace engine

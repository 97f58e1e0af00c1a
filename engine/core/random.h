#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness, so a session replays from its seed.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float Value();
  static uint64_t NextBits();

 private:
  static std::mt19937_64& Engine();
  static inline uint64_t seed_ = 12345;
};

}  // namespace engine

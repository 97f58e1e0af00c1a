#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness, so a session replays from its seed. Each
// thread draws from its own stream, so battles simulated side by side on
// worker threads replay from their seeds as they would alone.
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
  // The calling thread's generator, for a loop that draws many times (the
  // path search): each call of it is the draw NextBits would make, without
  // looking the thread's generator up again.
  static std::mt19937_64& Engine();

 private:
  static constexpr uint64_t kDefaultSeed = 12345;
  static inline thread_local uint64_t seed_ = kDefaultSeed;
};

}  // namespace engine

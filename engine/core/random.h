#pragma once
#include <cstdint>
#include <random>

namespace engine {

// One stream of random numbers with the mapping every draw of the game
// uses, the same on every standard library. A simulation that must replay
// from its own seed, whatever else draws meanwhile, keeps one of these.
class RandomStream {
 public:
  static constexpr uint64_t kDefaultSeed = 12345;

  explicit RandomStream(uint64_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }
  uint64_t NextBits() { return engine_(); }
  // Integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Float in [min, max].
  float Range(float min, float max);
  // Float in [0, 1].
  float Value();

 private:
  std::mt19937_64 engine_;
};

// The one source of randomness, so a session replays from its seed. Each
// thread draws from its own stream, so battles simulated side by side on
// worker threads replay from their seeds as they would alone.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive) { return Stream().Range(min, maxExclusive); }
  // Float in [min, max].
  static float Range(float min, float max) { return Stream().Range(min, max); }
  // Float in [0, 1].
  static float Value() { return Stream().Value(); }
  static uint64_t NextBits() { return Stream().NextBits(); }
  // This thread's stream.
  static RandomStream& Stream();

 private:
  static inline thread_local uint64_t seed_ = RandomStream::kDefaultSeed;
};

}  // namespace engine

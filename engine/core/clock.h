#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// Wall-clock Unix time. Tests set it; otherwise it follows the system clock.
class Clock {
 public:
  static int64_t UnixSeconds();
  static double UnixSecondsPrecise();
  static void Set(double unixSeconds);
  static void Advance(double seconds);
  static void UseSystem();

 private:
  static inline std::optional<double> fixed_;
};

}  // namespace engine

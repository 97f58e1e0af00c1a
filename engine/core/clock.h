#pragma once
#include <cstdint>

namespace engine {

// Wall-clock Unix time. A run may set it (tests, tools); otherwise it
// follows the system clock. Each running game has its own setting.
class Clock {
 public:
  static int64_t UnixSeconds();
  static double UnixSecondsPrecise();
  static void Set(double unixSeconds);
  static void Advance(double seconds);
  static void UseSystem();
};

}  // namespace engine

#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

double Clock::UnixSecondsPrecise() {
  if (fixed_) return *fixed_;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::UnixSeconds() { return int64_t(std::floor(UnixSecondsPrecise())); }
void Clock::Set(double unixSeconds) { fixed_ = unixSeconds; }
void Clock::Advance(double seconds) { fixed_ = UnixSecondsPrecise() + seconds; }
void Clock::UseSystem() { fixed_.reset(); }

}  // namespace engine

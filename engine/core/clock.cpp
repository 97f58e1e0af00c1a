/*
 * Gives the time as the fixed value held in the current Runtime, or as the system clock when none
 * is set.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct ClockState {
  std::optional<double> fixed;
};

std::optional<double>& Fixed() { return Runtime::Current().Get<ClockState>().fixed; }

}  // namespace

double Clock::UnixSecondsPrecise() {
  if (const auto& fixed = Fixed()) return *fixed;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// floor rounds times before 1970 downward too: -0.5 gives -1, where a cast alone gives 0.
int64_t Clock::UnixSeconds() { return int64_t(std::floor(UnixSecondsPrecise())); }
void Clock::Set(double unixSeconds) { Fixed() = unixSeconds; }
// Also pins the clock: if it followed the system until now, it stands still at the new time.
void Clock::Advance(double seconds) { Fixed() = UnixSecondsPrecise() + seconds; }
void Clock::UseSystem() { Fixed().reset(); }

}  // namespace engine

/*
 * Keeps battle time in whole microseconds and fires whatever has come due. Bullets, delays and
 * tweens are queued with an absolute due time and then wait for Advance to move the clock. Advance
 * handles landed bullets first and timers second, each in the order they were queued, even if a
 * later one was due sooner.
 */
#include "src/battle/battle_clock.h"

#include <algorithm>
#include <cmath>

namespace drumfield {

int64_t BattleClock::Micros(double seconds) { return std::llround(seconds * kMicrosPerSecond); }

void BattleClock::SendBullet(const WorldEvent& attack) {
  ++bulletsSent_;
  flights_.push_back({now_ + Micros(kBulletFlightSeconds), attack});
}

engine::Promise<> BattleClock::Delay(float seconds) {
  engine::Promise<> done;
  timers_.push_back({now_, now_ + Micros(seconds), nullptr, done});
  return done;
}

engine::Promise<> BattleClock::Tween(std::function<void(float)> update, float duration) {
  engine::Promise<> done;
  update(0);
  timers_.push_back({now_, now_ + Micros(duration), std::move(update), done});
  return done;
}

void BattleClock::Advance(double seconds) {
  now_ += Micros(seconds);
  // A hit may send new projectiles or timers; take the due ones out first.
  std::vector<Flight> landed;
  for (auto it = flights_.begin(); it != flights_.end();) {
    if (it->arrival <= now_) {
      landed.push_back(std::move(*it));
      it = flights_.erase(it);
    } else {
      ++it;
    }
  }
  for (Flight& flight : landed) {
    // A target that died in flight receives nothing.
    if (flight.attack.target && flight.attack.target->IsAlive()) flight.attack.target->RecieveEvent(flight.attack);
  }

  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    const int64_t span = it->at - it->start;
    // A zero-length tween is skipped here to avoid dividing by zero; it still gets its final
    // update below.
    if (it->update && span > 0) it->update(float(std::min(1.0, double(now_ - it->start) / double(span))));
    if (it->at <= now_) {
      due.push_back(*it);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Timer& timer : due) {
    // The end value is set before the promise resolves, so whoever waits on it finds the tween
    // finished.
    if (timer.update) timer.update(1);
    timer.done.Resolve();
  }
}

}  // namespace drumfield

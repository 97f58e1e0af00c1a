#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/promise.h"
#include "src/battle/world_event.h"

namespace drumfield {

// The battle's own time for what hits and spells wait on: projectiles in
// flight, and the delays and tweens of spells. Its owner advances it, so a
// battle that stands still holds them too, and a battle stepped the same way
// lands every hit on the same step. Dropped with its owner: nothing it holds
// is resolved after that.
class BattleClock {
 public:
  // Seconds a projectile flies before its hit is delivered.
  static constexpr float kBulletFlightSeconds = 0.5f;

  BattleClock() = default;
  BattleClock(const BattleClock&) = delete;
  BattleClock& operator=(const BattleClock&) = delete;

  // Delivers `attack` to its target after the flight, if the target still lives.
  void SendBullet(const WorldEvent& attack);
  // Resolves after `seconds` of this clock.
  engine::Promise<> Delay(float seconds);
  // Calls `update` with 0 at once, with the share of `duration` passed as
  // the clock moves, and with 1 last; then resolves.
  engine::Promise<> Tween(std::function<void(float)> update, float duration);

  // Moves the clock on: lands the projectiles due, runs tweens and due delays.
  void Advance(double seconds);
  double Now() const { return double(now_) / kMicrosPerSecond; }
  int BulletsSent() const { return bulletsSent_; }

 private:
  // The clock counts whole microseconds, so steps of a fiftieth of a second
  // add up exactly and a flight of half a second lands on its 25th step.
  static constexpr double kMicrosPerSecond = 1e6;
  static int64_t Micros(double seconds);

  struct Flight {
    int64_t arrival;
    WorldEvent attack;
  };
  struct Timer {
    int64_t start;
    int64_t at;
    std::function<void(float)> update;
    engine::Promise<> done;
  };

  int64_t now_ = 0;
  int bulletsSent_ = 0;
  std::vector<Flight> flights_;
  std::vector<Timer> timers_;
};

}  // namespace drumfield

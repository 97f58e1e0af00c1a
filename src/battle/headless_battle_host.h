#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/promise.h"
#include "src/battle/battle_host.h"
#include "src/battle/map.h"

namespace drumfield {

// Runs a battle with no scene: obstacles from a grid of flags, no views,
// projectiles that arrive after their flight time, and effects, delays and
// tweens on a clock the owner advances. Serves simulations and tests.
class HeadlessBattleHost : public BattleHost {
 public:
  // Seconds a projectile flies before its hit is delivered.
  static constexpr float kBulletFlightSeconds = 0.5f;

  void SetObstacle(engine::Int2 cell, bool blocked = true);
  bool IsObstacle(engine::Int2 cell) const override;
  UnitView* SpawnUnitView() override { return nullptr; }
  void SendBullet(const WorldEvent& attack, BulletType type) override;
  void PlaySound(const std::string& name) override { PlaySound(name, 1); }
  void PlaySound(const std::string& name, float volume) override;
  std::shared_ptr<BattleEffect> Fx(const std::string& name, engine::Vec3 position) override;
  engine::Promise<> Delay(float seconds) override;
  engine::Promise<> Tween(std::function<void(float)> update, float duration) override;

  // Moves the host's clock on: lands projectiles, runs tweens and due delays.
  void Advance(float seconds);

  // Sounds played so far, when recording is on.
  bool recordSounds = false;
  std::vector<std::string> sounds;
  int bulletsSent = 0;

 private:
  struct Flight {
    float arrival;
    WorldEvent attack;
  };
  struct Timer {
    float start;
    float at;
    std::function<void(float)> update;
    engine::Promise<> done;
  };

  float now_ = 0;
  Map<bool> obstacles_;
  std::vector<Flight> flights_;
  std::vector<Timer> timers_;
};

}  // namespace drumfield

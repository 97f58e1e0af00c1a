#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/promise.h"
#include "src/battle/battle_clock.h"
#include "src/battle/battle_host.h"
#include "src/battle/map.h"

namespace drumfield {

// Runs a battle with no scene: obstacles from a grid of flags, no views,
// projectiles that arrive after their flight time, and effects, delays and
// tweens on a clock the owner advances. Serves simulations and tests.
class HeadlessBattleHost : public BattleHost {
 public:
  // Seconds a projectile flies before its hit is delivered.
  static constexpr float kBulletFlightSeconds = BattleClock::kBulletFlightSeconds;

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

  int BulletsSent() const { return clock_.BulletsSent(); }

  // Sounds played so far, when recording is on.
  bool recordSounds = false;
  std::vector<std::string> sounds;

 private:
  Map<bool> obstacles_;
  BattleClock clock_;
};

}  // namespace drumfield

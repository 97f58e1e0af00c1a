/*
 * Answers a battle's requests without a scene. Bullets, delays and tweens all go to the one clock,
 * so their order in time depends on the steps the owner passes to Advance.
 */
#include "src/battle/headless_battle_host.h"

namespace drumfield {

void HeadlessBattleHost::SetObstacle(engine::Int2 cell, bool blocked) { obstacles_[cell] = blocked; }

bool HeadlessBattleHost::IsObstacle(engine::Int2 cell) const {
  constexpr int kHalfWidth = kFieldWidth / 2;
  // Columns beyond the half width are blocked whatever SetObstacle stored; rows have no such limit
  // here.
  if (cell.x < -kHalfWidth || cell.x > kHalfWidth) return true;
  return const_cast<Map<bool>&>(obstacles_).GetValue(cell);
}

void HeadlessBattleHost::SendBullet(const WorldEvent& attack, BulletType) { clock_.SendBullet(attack); }

void HeadlessBattleHost::PlaySound(const std::string& name, float) {
  if (recordSounds) sounds.push_back(name);
}

// The name is ignored, and each call makes its own effect, so callers never get null.
std::shared_ptr<BattleEffect> HeadlessBattleHost::Fx(const std::string&, engine::Vec3 position) {
  return std::make_shared<KeptEffect>(position);
}

engine::Promise<> HeadlessBattleHost::Delay(float seconds) { return clock_.Delay(seconds); }

engine::Promise<> HeadlessBattleHost::Tween(std::function<void(float)> update, float duration) {
  return clock_.Tween(std::move(update), duration);
}

void HeadlessBattleHost::Advance(float seconds) { clock_.Advance(seconds); }

}  // namespace drumfield

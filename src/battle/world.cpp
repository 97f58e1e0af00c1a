#include "src/battle/world.h"

#include <algorithm>
#include <cmath>

#include "src/battle/unit.h"
#include "src/battle/unit_system.h"
#include "src/economy/rounding.h"
#include "src/framework/sound.h"

namespace drumfield {

World* World::Instance = nullptr;

const std::vector<engine::Int2> World::dirs = {{0, 1},  {1, 0},  {-1, 0}, {0, -1},
                                               {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};

World::World() = default;

World::~World() {
  if (Instance == this) Instance = nullptr;
}

void World::Awake() {
  Instance = this;
  us = node()->GetBehaviour<UnitSystem>();
  location_ = std::make_unique<LocationData>(*this);
  location_->world = this;
}

void World::Start() {}

void World::Update() {}

void World::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void World::AddMana(float m) { mana_ = std::min(kMaxMana, mana_ + m); }

engine::Int2 World::WorldToCell(engine::Vec3 pos) {
  return {int(RoundHalfToEven(pos.x)), int(RoundHalfToEven(pos.z))};
}

float World::Progress() const {
  return finalCursorPosition_ == 0 ? 0 : float(location_->battleFront) / float(finalCursorPosition_);
}

float World::EnemyProgress() const {
  // With nothing placed there is nothing left to beat.
  if (location_->enemies == 0) return 1;
  return float(location_->enemiesKilled) / float(location_->enemies);
}

bool World::IsObstacle(engine::Int2 p) const {
  if (p.x < -kFieldWidth / 2 || p.x > kFieldWidth / 2) return true;
  return obstacles_.GetValue(p);
}

UnitView* World::SpawnUnitView() { return us ? us->SpawnUnit() : nullptr; }

void World::SendBullet(const WorldEvent&, BulletType) {}

void World::PlaySound(const std::string& name, float volume) { Sound::Play(name, volume); }

void World::HealthChanged(UnitData&, double) {}
void World::Revive() {}
engine::Node* World::FocusAnyFreePos() { return subTarget; }
engine::Node* World::FocusAnyEnemy() { return subTarget; }
engine::Node* World::FocusAnyFriend() { return subTarget; }

std::shared_ptr<BattleEffect> World::Fx(const std::string&, engine::Vec3) { return nullptr; }
engine::Node* World::FxNode(const std::string&, engine::Vec3) { return nullptr; }

engine::Promise<> World::Delay(float seconds) { return Common::Delay(seconds); }

engine::Promise<> World::Tween(std::function<void(float)> update, float duration) {
  return Common::Tween(std::move(update), duration);
}

}  // namespace drumfield

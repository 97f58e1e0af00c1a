#include "src/battle/headless_battle_host.h"

#include <algorithm>

namespace drumfield {

namespace {

class PlainEffect : public BattleEffect {
 public:
  explicit PlainEffect(engine::Vec3 at) : position_(at) {}
  engine::Vec3 GetPosition() const override { return position_; }
  void SetPosition(engine::Vec3 position) override { position_ = position; }
  engine::Vec3 GetScale() const override { return scale_; }
  void SetScale(engine::Vec3 scale) override { scale_ = scale; }

 private:
  engine::Vec3 position_;
  engine::Vec3 scale_{1, 1, 1};
};

}  // namespace

void HeadlessBattleHost::SetObstacle(engine::Int2 cell, bool blocked) { obstacles_[cell] = blocked; }

bool HeadlessBattleHost::IsObstacle(engine::Int2 cell) const {
  constexpr int kHalfWidth = kFieldWidth / 2;
  if (cell.x < -kHalfWidth || cell.x > kHalfWidth) return true;
  return const_cast<Map<bool>&>(obstacles_).GetValue(cell);
}

void HeadlessBattleHost::SendBullet(const WorldEvent& attack, BulletType) {
  ++bulletsSent;
  flights_.push_back({now_ + kBulletFlightSeconds, attack});
}

void HeadlessBattleHost::PlaySound(const std::string& name, float) {
  if (recordSounds) sounds.push_back(name);
}

std::shared_ptr<BattleEffect> HeadlessBattleHost::Fx(const std::string&, engine::Vec3 position) {
  return std::make_shared<PlainEffect>(position);
}

engine::Promise<> HeadlessBattleHost::Delay(float seconds) {
  engine::Promise<> done;
  timers_.push_back({now_, now_ + seconds, nullptr, done});
  return done;
}

engine::Promise<> HeadlessBattleHost::Tween(std::function<void(float)> update, float duration) {
  engine::Promise<> done;
  update(0);
  timers_.push_back({now_, now_ + duration, std::move(update), done});
  return done;
}

void HeadlessBattleHost::Advance(float seconds) {
  now_ += seconds;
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
    const float span = it->at - it->start;
    if (it->update && span > 0) it->update(std::min(1.0f, (now_ - it->start) / span));
    if (it->at <= now_) {
      due.push_back(*it);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Timer& timer : due) {
    if (timer.update) timer.update(1);
    timer.done.Resolve();
  }
}

}  // namespace drumfield

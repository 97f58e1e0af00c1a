#include "src/battle_view/bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "src/battle/battle_services.h"
#include "src/battle_view/bullet_system.h"
#include "src/battle/grid_space.h"
#include "src/battle/unit_data.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/behaviours/node_utils.h"

namespace drumfield {

engine::Vec3 Bullet::ViewPosition(const BattleUnit& unit) {
  if (auto* data = dynamic_cast<const UnitData*>(&unit); data && data->avatar) return data->avatar->GetPosition();
  return GridSpace::CellToWorld(unit.position);
}

void Bullet::Initialize() {
  finished = false;
  time = 0;
  ++flight_;
  target_ = Data.attackEvent.target;
  node()->SetWorldPosition(Data.source);
  Utils::EnableOnlyWithName(node(), EnumName(Data.bulletType));
  FaceAlongFlight();
}

engine::Vec3 Bullet::Posite(float t) const {
  engine::Vec3 p = engine::Vec3::Lerp(Data.source, Data.target, std::clamp(t, 0.0f, 1.0f));
  p.y += std::sin(t * engine::kPi) + kArcBase;
  return p;
}

void Bullet::UpdateTime(float deltaTime) {
  time += deltaTime;
  BattleUnit* target = target_.Get();
  if (target && target->IsAlive()) Data.target = ViewPosition(*target);

  if (Progress() >= 1 && !finished) {
    Land();
    return;
  }
  // After landing the point goes on past the target and sinks, as a spent
  // arrow does, until the bullet is put back.
  node()->SetWorldPosition(Posite(Progress()));
  FaceAlongFlight();
}

void Bullet::FaceAlongFlight() {
  const float progress = Progress();
  if (progress >= kFacingUntil) return;
  const engine::Vec3 heading = Posite(progress + kFacingLead) - node()->WorldPosition();
  // Pictures point along +x; the turn is in the plane the camera sees.
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vec3 right = camera ? camera->Right() : engine::Vec3{1, 0, 0};
  const engine::Vec3 up = camera ? camera->Up() : engine::Vec3{0, 1, 0};
  const float x = engine::Vec3::Dot(heading, right), y = engine::Vec3::Dot(heading, up);
  if (x == 0 && y == 0) return;
  node()->transform.localRotationZ = std::atan2(y, x) / engine::kDegToRad;
}

namespace {

// Waits on the framework's root, which outlives the battle scene: after a
// retreat mid-flight the bullet and its pool are gone and nothing is left
// to put back.
engine::Routine DismissLater(float seconds, engine::Weak<Bullet> bullet, engine::Weak<BulletSystem> system,
                             uint32_t flight) {
  co_await engine::RealSeconds(seconds);
  Bullet* landed = bullet.Get();
  BulletSystem* pool = system.Get();
  if (landed && pool && landed->Flight() == flight) pool->Dismiss(landed);
}

}  // namespace

void Bullet::Land() {
  // The hit itself is the battle's, delivered on the battle's own clock
  // after the same flight; the picture only shows it arrive.
  finished = true;
  BulletSystem* system = Utils::GetParent<BulletSystem>(node());
  // A bullet dismissed early and flying again is not this flight's to end.
  LongLivedHost()->StartRoutine(DismissLater(kDismissDelay, this, system, flight_));
}

}  // namespace drumfield

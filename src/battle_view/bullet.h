#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/battle/battle_services.h"
#include "src/battle_view/bullet_model.h"
#include "src/battle_view/object_entity.h"

namespace drumfield {

// The picture of a projectile: arcs from the attacker to the target over
// maxTime seconds and goes back to its pool a little after it arrives, so it
// is seen landing. The hit it shows is delivered by the battle itself.
class Bullet : public ObjectEntity<BulletModel> {
 public:
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kDismissDelay = 0.4f;
  // Height above the straight line at both ends of the flight.
  static constexpr float kArcBase = 0.5f;
  // The bullet turns toward where it will be this much later in the flight,
  // until so close to the end that the direction would wobble.
  static constexpr float kFacingLead = 0.05f;
  static constexpr float kFacingUntil = 0.95f;

  float time = 0;
  float maxTime = kFlightSeconds;
  bool finished = false;

  using ObjectEntity<BulletModel>::Initialize;
  void Initialize() override;
  void UpdateTime(float deltaTime) override;

  float Progress() const { return time / maxTime; }
  // The flight point at normalised time t.
  engine::Vec3 Posite(float t) const;

  // Counts the flights of this entity; each Initialize starts a new one.
  uint32_t Flight() const { return flight_; }

  // Where a battle object is drawn: its view, or its cell when it has none.
  static engine::Vec3 ViewPosition(const BattleUnit& unit);

 private:
  void Land();
  void FaceAlongFlight();

  // Tells a pending dismissal of an earlier flight from this one.
  uint32_t flight_ = 0;
  // The target the flight follows, read as gone once its battle object is
  // freed (the battle was left or torn down mid-flight).
  engine::Weak<BattleUnit> target_;
};

}  // namespace drumfield

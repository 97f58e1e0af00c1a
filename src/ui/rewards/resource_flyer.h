#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class ResourceBar;

// One flight: from `start` to `end` (both from the canvas centre, in canvas
// units), carrying `count` to `bar`.
struct ResourceFlyerModel {
  engine::Vec3 start;
  engine::Vec3 end;
  engine::Weak<ResourceBar> bar;
  int64_t count = 0;
};

// A small copy of a bar's icon that bursts out in a random direction, then
// homes in on the bar and hands over its share on arrival.
class ResourceFlyer : public CommonWithModel<ResourceFlyerModel> {
 public:
  static constexpr float kRotationSpeed = 25;     // radians per second
  static constexpr float kArrivalDistance = 20;   // canvas units
  static constexpr float kLifetime = 2;           // seconds, then it arrives wherever it is
  static constexpr float kMaxSpeedPerWidth = 1.5f;
  static constexpr float kMinLaunchPerWidth = 0.1f, kMaxLaunchPerWidth = 0.5f;
  static constexpr float kMinCool = 0.1f, kMaxCool = 0.3f;
  static constexpr float kSpeedUpRate = 3;

  engine::Vec3 velocity;
  float rotationSpeed = kRotationSpeed;
  float maxSpeed = 0;
  float speed = 0;
  float around = kArrivalDistance;
  float time = 0;
  float cool = 0;
  // The width the speeds scale with (the canvas's).
  float screenWidth = 1080;

  void Populate() override;
  using Common::Populate;
  // One frame of flight; true once it has arrived (the bar has its share).
  bool Step(float dt);
  engine::Vec3 Position() const { return position_; }

  void Update() override;

 private:
  engine::Vec3 position_;
  bool arrived_ = false;
};

}  // namespace drumfield

/*
 * Flies one icon to its bar in two phases: it coasts at a random launch velocity until cool runs
 * out, then steers towards the end at top speed with a limited turn rate. Populate resets the
 * flight, Update advances it through Step and destroys the node once Step reports arrival. The
 * arrived_ flag makes sure the share is handed over just once.
 */
#include "src/ui/rewards/resource_flyer.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/rewards/resource_bar.h"

namespace drumfield {
namespace {

constexpr float kFullTurnDegrees = 360;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

float Heading(engine::Vec3 v) { return std::atan2(v.y, v.x); }
engine::Vec3 FromHeading(float radians) { return {std::cos(radians), std::sin(radians), 0}; }

}  // namespace

void ResourceFlyer::Populate() {
  const ResourceFlyerModel* m = model();
  if (!m) return;
  // The speeds derive from screenWidth, so it has to be set before Populate. A width of 1080 gives
  // a top speed of 1620 and launches between 108 and 540.
  maxSpeed = screenWidth * kMaxSpeedPerWidth;
  position_ = m->start;
  time = 0;
  arrived_ = false;
  // "Up", turned by a whole number of degrees.
  const float turn = float(engine::Random::Range(0, int(kFullTurnDegrees))) * kDegreesToRadians;
  const engine::Vec3 heading = FromHeading(std::numbers::pi_v<float> / 2 + turn);
  speed = engine::Random::Range(kMinLaunchPerWidth, kMaxLaunchPerWidth) * screenWidth;
  velocity = heading * speed;
  cool = engine::Random::Range(kMinCool, kMaxCool);
  if (node()) engine::RectTransform::Of(node())->anchoredPosition = {position_.x, position_.y};
}

bool ResourceFlyer::Step(float dt) {
  const ResourceFlyerModel* m = model();
  if (arrived_ || !m) return arrived_;
  time += dt;
  cool -= dt;
  if (cool < 0) {
    speed = maxSpeed;
    const engine::Vec3 toEnd = m->end - position_;
    float current = Heading(velocity);
    float wanted = Heading(toEnd);
    // Wraps the difference into half a turn either way, so the flyer takes the short way round:
    // from 170 to -170 degrees it turns 20, not -340.
    float diff = std::remainder(wanted - current, 2 * std::numbers::pi_v<float>);
    const float limit = dt * rotationSpeed;
    current += std::clamp(diff, -limit, limit);
    velocity = FromHeading(current) * speed;
  } else {
    speed = engine::Lerp(speed, maxSpeed, dt * kSpeedUpRate);
  }
  position_ += velocity * dt;
  if (node()) engine::RectTransform::Of(node())->anchoredPosition = {position_.x, position_.y};
  // The time limit delivers the share even if the flyer keeps circling its target. If the bar is
  // gone by then, the share is simply dropped.
  if (engine::Vec3::Distance(position_, m->end) < around || time > kLifetime) {
    arrived_ = true;
    if (auto* bar = m->bar.Get()) bar->Arrived(m->count);
  }
  return arrived_;
}

void ResourceFlyer::Update() {
  if (Step(engine::Time::deltaTime()) && node()) {
    node()->SetActive(false);
    engine::Node::Destroy(node());
  }
}

}  // namespace drumfield

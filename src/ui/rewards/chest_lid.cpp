/*
 * Animates the popup's chest in phases: Arrive starts the drop, the open trigger starts the shake,
 * and Update feeds the frame time to Pose, which changes phase itself when a drop or shake ends.
 * t_ counts the seconds of a phase and sinceOpen_ those since the lid opened; the poses are worked
 * out from these clocks. The sprites must be set before Arrive, which puts the closed one on the
 * image.
 */
#include "src/ui/rewards/chest_lid.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace drumfield {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kWaitBobHeight = 10;
constexpr float kWaitBobHz = 0.9f;
constexpr float kWaitWobbleDegrees = 3;
constexpr float kShakeDegrees = 9;
constexpr float kShakeHz = 11;
constexpr float kOpenPop = 1.18f;
constexpr float kOpenPopSeconds = 0.35f;
constexpr float kFlashStartScale = 0.3f;
constexpr float kFlashEndScale = 2.6f;
constexpr float kRaysDegreesPerSecond = 24;
constexpr float kRaysFadeInSeconds = 0.4f;
constexpr float kRaysAlpha = 0.8f;
constexpr float kRaysPulse = 0.06f;
constexpr float kLandingSquash = 0.18f;
constexpr float kLandingSeconds = 0.18f;

// Falls in fast and bounces once as it lands.
float EaseOutBounce(float t) {
  // The four parabola pieces meet at 1 and dip to 0.75, 0.9375 and 0.984375 between. At t = 0.5
  // the second piece gives about 0.766, so in a drop of 900 the chest is then 211 above its rest.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

void SetAlpha(engine::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

void ChestLid::Arrive() {
  phase_ = Phase::Dropping;
  t_ = 0;
  sinceOpen_ = 0;
  if (auto* image = chest.Get()) image->sprite = closedSprite;
  if (auto* f = flash.Get()) f->node()->SetActive(false);
  if (auto* r = rays.Get()) r->node()->SetActive(false);
  // Posing with no time passed puts the chest at the top of its drop at once, instead of leaving
  // the last pose until the next Update.
  Pose(0);
}

void ChestLid::SetTrigger(const std::string& name) {
  if (name != kOpenTrigger || phase_ == Phase::Open || phase_ == Phase::Shaking) return;
  phase_ = Phase::Shaking;
  t_ = 0;
}

void ChestLid::Update() { Pose(engine::Time::deltaTime()); }

void ChestLid::Pose(float dt) {
  auto* image = chest.Get();
  if (!image) return;
  t_ += dt;
  engine::Node* node = image->node();
  auto* rect = engine::RectTransform::Of(node);
  float y = 0, rotation = 0, sx = 1, sy = 1;
  switch (phase_) {
    case Phase::Hidden: break;
    case Phase::Dropping: {
      const float k = std::min(1.0f, t_ / kDropSeconds);
      y = kDropHeight * (1 - EaseOutBounce(k));
      if (k >= 1) {
        // This frame still gets the end of the drop, y = 0; the squash starts with the next one.
        phase_ = Phase::Waiting;
        t_ = 0;
      }
      break;
    }
    case Phase::Waiting: {
      // A squash as it lands, then a slow bob that says "tap me".
      const float land = std::max(0.0f, 1 - t_ / kLandingSeconds);
      sx = 1 + kLandingSquash * land;
      sy = 1 - kLandingSquash * land;
      y = kWaitBobHeight * std::sin(t_ * kTwoPi * kWaitBobHz);
      rotation = kWaitWobbleDegrees * std::sin(t_ * kTwoPi * kWaitBobHz * 0.5f);
      break;
    }
    case Phase::Shaking: {
      const float k = std::min(1.0f, t_ / kShakeSeconds);
      rotation = kShakeDegrees * k * std::sin(t_ * kTwoPi * kShakeHz);
      sx = 1 + 0.08f * k;
      sy = 1 - 0.08f * k;
      if (k >= 1) {
        phase_ = Phase::Open;
        t_ = 0;
        image->sprite = openSprite ? openSprite : closedSprite;
        if (auto* f = flash.Get()) f->node()->SetActive(true);
        if (auto* r = rays.Get()) r->node()->SetActive(true);
      }
      break;
    }
    case Phase::Open: {
      sinceOpen_ += dt;
      const float pop = std::max(0.0f, 1 - sinceOpen_ / kOpenPopSeconds);
      sx = sy = 1 + (kOpenPop - 1) * pop;
      break;
    }
  }
  rect->anchoredPosition = {0, y};
  node->transform.localRotationZ = rotation;
  node->transform.localScale = {sx, sy, 1};

  // The frame that ends the shake gets here too, so the flash starts at scale 0.3 with full alpha
  // and the rays at alpha 0, not with values left from an earlier chest.
  if (phase_ != Phase::Open) return;
  if (auto* f = flash.Get()) {
    const float k = std::min(1.0f, sinceOpen_ / kFlashSeconds);
    // The square root makes the flash burst early: after a quarter of its time the scale is
    // already 0.3 + 2.3 * 0.5 = 1.45.
    const float scale = kFlashStartScale + (kFlashEndScale - kFlashStartScale) * std::sqrt(k);
    f->node()->transform.localScale = {scale, scale, 1};
    SetAlpha(f, 1 - k);
    if (k >= 1 && f->node()->activeSelf()) f->node()->SetActive(false);
  }
  if (auto* r = rays.Get()) {
    r->node()->transform.localRotationZ -= kRaysDegreesPerSecond * dt;
    const float pulse = 1 + kRaysPulse * std::sin(sinceOpen_ * kTwoPi * 0.5f);
    r->node()->transform.localScale = {pulse, pulse, 1};
    SetAlpha(r, kRaysAlpha * std::min(1.0f, sinceOpen_ / kRaysFadeInSeconds));
  }
}

}  // namespace drumfield

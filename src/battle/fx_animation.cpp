/*
 * Animates a node's scale and its sprites' alpha from an age in seconds. OnEnable resets the age
 * and applies it at once, so a reused effect does not first show its last look; Update then adds
 * each frame's time.
 */
#include "src/battle/fx_animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace drumfield {
namespace {
constexpr float kTwoPi = 6.2831853f;
}

void FxAnimation::OnEnable() {
  age_ = 0;
  Apply();
}

void FxAnimation::Update() {
  age_ += engine::Time::deltaTime();
  Apply();
}

void FxAnimation::Apply() {
  const float t = duration > 0 ? std::clamp(age_ / duration, 0.0f, 1.0f) : 1.0f;
  float scale = startScale + (endScale - startScale) * t;
  // The pulse follows the unclamped age, so it keeps beating after t has reached 1. An amplitude
  // of 0.1 gives 1.1 times the scale a quarter period in.
  if (pulseAmplitude != 0 && pulsePeriod > 0) scale *= 1 + pulseAmplitude * std::sin(age_ / pulsePeriod * kTwoPi);
  node()->transform.localScale = {scale, scale, scale};
  if (startAlpha == endAlpha && startAlpha == 1) return;
  const float alpha = startAlpha + (endAlpha - startAlpha) * t;
  std::vector<engine::SpriteRenderer*> renderers;
  node()->CollectBehavioursInChildren(renderers, true);
  for (auto* r : renderers) r->color.a = alpha;
}

}  // namespace drumfield

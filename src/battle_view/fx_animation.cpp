#include "src/battle_view/fx_animation.h"

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace drumfield {

void FxAnimation::OnEnable() {
  age_ = 0;
  // The effect's pictures are fixed by its template: find them once, not
  // every frame of a shield that lasts the whole battle.
  std::vector<engine::SpriteRenderer*> found;
  node()->CollectBehavioursInChildren(found, true);
  renderers_.assign(found.begin(), found.end());
  Apply();
}

void FxAnimation::Update() {
  age_ += engine::Time::deltaTime();
  Apply();
}

void FxAnimation::Apply() {
  const float t = duration > 0 ? engine::Clamp01(age_ / duration) : 1.0f;
  float scale = engine::Lerp(startScale, endScale, t);
  if (pulseAmplitude != 0 && pulsePeriod > 0) {
    scale *= 1 + pulseAmplitude * std::sin(age_ / pulsePeriod * 2 * engine::kPi);
  }
  node()->transform.localScale = {scale, scale, scale};
  if (startAlpha == endAlpha && startAlpha == 1) return;
  const float alpha = engine::Lerp(startAlpha, endAlpha, t);
  for (const auto& weak : renderers_) {
    if (engine::SpriteRenderer* renderer = weak.Get()) renderer->color.a = alpha;
  }
}

}  // namespace drumfield

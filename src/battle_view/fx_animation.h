#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace drumfield {

// A light effect animation on game time: the node grows from `startScale`
// to `endScale` over `duration` seconds while its sprites fade from
// `startAlpha` to `endAlpha`, and, when `pulseAmplitude` is set, keeps
// breathing around its scale with `pulsePeriod` afterwards (and during).
class FxAnimation : public engine::Behaviour {
 public:
  float duration = 0.5f;
  float startScale = 1, endScale = 1;
  float startAlpha = 1, endAlpha = 1;
  float pulseAmplitude = 0;
  float pulsePeriod = 1;

  void OnEnable() override;
  void Update() override;
  float age() const { return age_; }

 private:
  void Apply();
  float age_ = 0;
  std::vector<engine::Weak<engine::SpriteRenderer>> renderers_;
};

}  // namespace drumfield

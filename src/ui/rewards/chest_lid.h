#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace drumfield {

// The chest of the chest popup: it drops in and settles, wobbles while it
// waits, and on the "open" trigger shakes, throws its lid open with a flash
// and keeps a slow turn of light behind it.
class ChestLid : public engine::Behaviour {
 public:
  static constexpr const char* kOpenTrigger = "open";
  static constexpr float kDropSeconds = 0.6f;
  static constexpr float kDropHeight = 900;
  static constexpr float kShakeSeconds = 0.45f;
  static constexpr float kFlashSeconds = 0.55f;

  enum class Phase { Hidden, Dropping, Waiting, Shaking, Open };

  engine::Weak<engine::Image> chest;
  engine::Weak<engine::Image> flash;
  engine::Weak<engine::Image> rays;
  engine::SpritePtr closedSprite;
  engine::SpritePtr openSprite;

  // Starts the drop with the closed lid.
  void Arrive();
  void SetTrigger(const std::string& name);
  Phase phase() const { return phase_; }

  void Update() override;

 private:
  void Pose(float dt);

  Phase phase_ = Phase::Hidden;
  float t_ = 0;
  float sinceOpen_ = 0;
};

}  // namespace drumfield

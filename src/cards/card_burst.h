#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace drumfield {

// The light a card bursts with when it levels up: a flash behind it and
// sparks thrown outward that slow down and fade.
class CardBurst : public engine::Behaviour {
 public:
  static constexpr float kLifeSeconds = 0.8f;
  static constexpr float kMinSpeed = 260;
  static constexpr float kMaxSpeed = 720;
  static constexpr float kDrag = 2.4f;
  static constexpr float kFlashGrowth = 1.2f;

  engine::Weak<engine::Image> flash;

  // Throws `count` sparks from the centre of the node.
  void Emit(int count);
  size_t aliveCount() const;
  void Update() override;

  // A burst filling `parent`, drawn over what was made before it.
  static CardBurst* Make(engine::Node* parent);

 private:
  struct Spark {
    engine::Weak<engine::Image> image;
    engine::Vec2 position;
    engine::Vec2 velocity;
    float age = 0;
    float life = kLifeSeconds;
  };
  std::vector<Spark> sparks_;
  float flashAge_ = kLifeSeconds;
};

}  // namespace drumfield

#pragma once
#include "engine/core/math.h"
#include "src/battle_view/object_entity.h"
#include "src/battle_view/statfly_model.h"

namespace engine {
class TextRenderer;
}

namespace drumfield {

// A number that rises from a cell and fades in, then fades out and goes
// back to its pool.
class Statfly : public ObjectEntity<StatflyModel> {
 public:
  // Where the number appears relative to its cell: above it and toward the camera.
  static inline const engine::Vec3 kCellOffset{0, 4, -4};
  static inline const engine::Vec3 direction{0, 2.5f, 0};
  static constexpr float kRiseSpeedFactor = 2;
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kFadeInPerSecond = 3;
  static constexpr float kFadeOutPerSecond = 4;
  static constexpr float kLifetime = 0.75f;

  // Found on this node or below when not set.
  engine::TextRenderer* text = nullptr;
  engine::Rgba tempColor = engine::Rgba::Clear();

  using ObjectEntity<StatflyModel>::Initialize;
  void Initialize() override;
  void UpdateTime(float deltaTime) override;

 private:
  void Show();
};

}  // namespace drumfield

#pragma once
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// A short burst of particles flying out from the node (hits, coins,
// sparkles). Particles live in world space, fly in the camera-facing plane
// at a random angle and speed, fall with `gravity`, and shrink and fade from
// the start to the end values over their lifetime. Drawn as the sprite, or
// as solid squares without one.
class ParticleBurst : public WorldDrawable {
 public:
  int count = 16;
  float lifetime = 0.6f;
  float speedMin = 1.0f, speedMax = 3.0f;
  Vec3 gravity{0, -4, 0};
  float startSize = 0.2f, endSize = 0.0f;  // world units
  Rgba startColor = Rgba::White();
  Rgba endColor{1, 1, 1, 0};
  SpritePtr sprite;
  bool playOnEnable = true;
  // Destroys the node when the last particle is gone.
  bool destroyWhenDone = false;

  void OnEnable() override;
  void Update() override;
  void Play();
  bool IsPlaying() const { return !particles_.empty(); }
  size_t aliveCount() const { return particles_.size(); }

  void Emit(DrawList& list, const WorldView& view) const override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age = 0;
  };
  std::vector<Particle> particles_;
  bool played_ = false;
};

}  // namespace engine

/*
 * Simulates and draws bursts on the CPU: Play appends particles at the node's world position,
 * Update moves, ages and removes them, and Emit turns the survivors into screen squares. Particles
 * do not follow the node once born.
 */
#include "engine/render/particle_burst.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {

void ParticleBurst::OnEnable() {
  WorldDrawable::OnEnable();
  if (playOnEnable) Play();
}

void ParticleBurst::Play() {
  if (!node()) return;
  // An unplayed burst has no particles either; without this flag destroyWhenDone would destroy its
  // node on the first update.
  played_ = true;
  Vec3 origin = ComputeWorldPose(*node()).position;
  for (int i = 0; i < count; ++i) {
    float angle = Random::Range(0.0f, 2 * kPi);
    float speed = Random::Range(speedMin, speedMax);
    particles_.push_back({origin, Vec3{std::cos(angle), std::sin(angle), 0} * speed, 0});
  }
}

void ParticleBurst::Update() {
  float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (destroyWhenDone && played_ && particles_.empty() && node()) Node::Destroy(node());
}

void ParticleBurst::Emit(DrawList& list, const WorldView& view) const {
  for (const Particle& p : particles_) {
    // A lifetime of zero or less counts as finished and avoids the division. With the defaults,
    // age 0.3 of 0.6 gives t = 0.5 and a size of 0.1 units.
    float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1;
    float half = Lerp(startSize, endSize, t) * 0.5f * view.pixelsPerUnit;
    if (half <= 0) continue;
    // The burst's plane faces the camera: project the particle's offset.
    Vec2 center = view.Project(p.position);
    Rect screen{center.x - half, center.y - half, half * 2, half * 2};
    QuadStyle style;
    style.color = Rgba::Lerp(startColor, endColor, t);
    if (sprite && sprite->texture) {
      list.AddSprite(*sprite, screen, style);
    } else {
      list.AddRect(screen, style.color);
    }
  }
}

}  // namespace engine

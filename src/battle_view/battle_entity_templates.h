#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/templates.h"

namespace engine {
class Node;
}

namespace drumfield {

class BulletSystem;
class StatflySystem;

// The battle scene's pools of projectiles and floating numbers, with the
// entity templates they build from.
struct BattleEntityTemplates {
  // Drawn over units and decor: projectiles, and floating numbers over those.
  static constexpr int kBulletSortingOrder = 20;
  static constexpr int kStatflySortingOrder = 30;
  // World height of a projectile picture and of a floating number's line.
  static constexpr float kBulletSize = 0.6f;
  static constexpr float kStatflyLineHeight = 0.8f;
  static constexpr int kStatflyPixelSize = 56;
  static inline const engine::Rgba kStatflyShadow{0, 0, 0, 0.75f};

  // A projectile: one child per look, named after it ("Arrow", "Fireball",
  // "Blueball"), each showing "Projectiles/<look>" or a plain placeholder.
  static engine::ObjectTemplate Bullet();
  // A floating number: a world text line.
  static engine::ObjectTemplate Statfly();
};

// A "BulletSystem" node under `node` whose BulletSystem is the scene's
// BulletSystem::Instance().
BulletSystem* AddBulletSystem(engine::Node* node);
// A "StatflySystem" node under `node` whose StatflySystem is the scene's
// StatflySystem::Instance().
StatflySystem* AddStatflySystem(engine::Node* node);

}  // namespace drumfield

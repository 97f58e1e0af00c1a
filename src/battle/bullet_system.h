#pragma once
#include "src/battle/bullet.h"
#include "src/battle/bullet_model.h"
#include "src/battle/object_system.h"

namespace drumfield {

// The battle scene's projectiles.
class BulletSystem : public ObjectSystem<BulletModel> {
 public:
  // Null while no battle scene is loaded.
  static inline BulletSystem* Instance = nullptr;

  ~BulletSystem() override;
  void OnDestroy() override;

  // Flies `attackEvent` from its actor's view to its target's view.
  Bullet* SendBullet(const WorldEvent& attackEvent, BulletType bulletType);

 protected:
  void OnCreated() override;
};

}  // namespace drumfield

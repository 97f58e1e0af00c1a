#pragma once
#include "src/battle_view/bullet.h"
#include "src/battle_view/bullet_model.h"
#include "src/battle_view/object_system.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

// The battle scene's projectiles; `Instance()` is null while no battle scene is loaded.
class BulletSystem : public ObjectSystem<BulletModel>, public SingleInstance<BulletSystem> {
 public:
  void OnDestroy() override;

  // Flies `attackEvent` from its actor's view to its target's view.
  Bullet* SendBullet(const WorldEvent& attackEvent, BulletType bulletType);

 protected:
  void OnCreated() override;
};

}  // namespace drumfield

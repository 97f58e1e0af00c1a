/*
 * Turns a battle hit into a projectile model and spawns its picture, registering the pool as the
 * scene's instance while it lives.
 */
#include "src/battle_view/bullet_system.h"

#include "src/battle/battle_services.h"

namespace drumfield {

void BulletSystem::OnDestroy() {
  ReleaseInstance();
}

void BulletSystem::OnCreated() {
  ObjectSystem<BulletModel>::OnCreated();
  RegisterInstance();
}

Bullet* BulletSystem::SendBullet(const WorldEvent& attackEvent, BulletType bulletType) {
  BulletModel model;
  model.bulletType = bulletType;
  model.attackEvent = attackEvent;
  if (attackEvent.target) model.target = Bullet::ViewPosition(*attackEvent.target);
  // The target's place is found first because a hit without an actor starts there too.
  model.source = attackEvent.actor ? Bullet::ViewPosition(*attackEvent.actor) : model.target;
  return dynamic_cast<Bullet*>(Spawn(model));
}

}  // namespace drumfield

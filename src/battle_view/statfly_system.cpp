/*
 * Wraps the entity pool in a scene-wide instance, registered on creation and released on
 * destruction, and packs Show's arguments into a record for Spawn.
 */
#include "src/battle_view/statfly_system.h"

namespace drumfield {

void StatflySystem::OnDestroy() {
  ReleaseInstance();
}

void StatflySystem::OnCreated() {
  ObjectSystem<StatflyModel>::OnCreated();
  RegisterInstance();
}

Statfly* StatflySystem::Show(const std::string& text, engine::Int2 cell, engine::Rgba color) {
  StatflyModel model;
  model.text = text;
  model.position = cell;
  model.color = color;
  // Null when Spawn fails or the template's entity is not a Statfly.
  return dynamic_cast<Statfly*>(Spawn(model));
}

}  // namespace drumfield

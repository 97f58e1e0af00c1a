/*
 * Publishes the running system through Instance and spawns a floating text from a model filled
 * with text, cell and colour.
 */
#include "src/battle/statfly_system.h"

namespace drumfield {

StatflySystem::~StatflySystem() {
  // The comparison keeps an older system's teardown from clearing a newer one's pointer.
  if (Instance == this) Instance = nullptr;
}

void StatflySystem::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void StatflySystem::OnCreated() {
  ObjectSystem<StatflyModel>::OnCreated();
  Instance = this;
}

Statfly* StatflySystem::Show(const std::string& text, engine::Int2 cell, engine::Rgba color) {
  StatflyModel model;
  model.text = text;
  model.position = cell;
  model.color = color;
  return dynamic_cast<Statfly*>(Spawn(model));
}

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/battle_view/object_system.h"
#include "src/battle_view/statfly.h"
#include "src/battle_view/statfly_model.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

// The battle scene's floating numbers; `Instance()` is null while no battle scene is loaded.
class StatflySystem : public ObjectSystem<StatflyModel>, public SingleInstance<StatflySystem> {
 public:
  void OnDestroy() override;

  // A floating number saying `text` in `color`, rising from `cell`.
  Statfly* Show(const std::string& text, engine::Int2 cell, engine::Rgba color = engine::Rgba::White());

 protected:
  void OnCreated() override;
};

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/battle/object_system.h"
#include "src/battle/statfly.h"
#include "src/battle/statfly_model.h"

namespace drumfield {

// The battle scene's floating numbers.
class StatflySystem : public ObjectSystem<StatflyModel> {
 public:
  // Null while no battle scene is loaded.
  static inline StatflySystem* Instance = nullptr;

  ~StatflySystem() override;
  void OnDestroy() override;

  // A floating number saying `text` in `color`, rising from `cell`.
  Statfly* Show(const std::string& text, engine::Int2 cell, engine::Rgba color = engine::Rgba::White());

 protected:
  void OnCreated() override;
};

}  // namespace drumfield

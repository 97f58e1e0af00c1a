#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The large picture of a card: a unit stands as its figure, a spell shows
// its icon.
class UnitDetailsAvatar : public CommonWithModel<ResourceId> {
 public:
  static constexpr const char* kFigurePrefix = "Canonic/";

  engine::Weak<engine::Node> unitBlock;
  engine::Weak<engine::Node> spellBlock;
  engine::Weak<engine::Node> skinContainer;
  engine::Weak<engine::Image> icon;

  void Populate() override;
  using Common::Populate;

  // A square picture of `side` under `parent`.
  static UnitDetailsAvatar* Make(engine::Node* parent, float side);
  // The figure template of every unit card ("Canonic/" + name): the unit
  // standing, facing the player, on a UI node that fills its container.
  static void RegisterFigures();
};

}  // namespace drumfield

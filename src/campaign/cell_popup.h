#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class WorldCell;

// The offer of a tapped map cell, opened as "BattlePopup": where it is, the
// enemies, the reward and the energy price, and the button that starts the
// battle when the price is met.
class CellPopup : public CommonWithModel<engine::Weak<WorldCell>> {
 public:
  static constexpr const char* kName = "BattlePopup";
  static constexpr const char* kStartAnchor = "startBattle";
  static constexpr const char* kStartSound = "startbattle";
  static constexpr const char* kErrorSound = "error";

  engine::Weak<engine::Text> place;
  engine::Weak<engine::Text> enemies;
  engine::Weak<engine::Text> reward;
  engine::Weak<engine::Text> price;
  engine::Weak<engine::Node> battleButton;
  engine::Weak<engine::Node> cantBattleButton;

  void Populate() override;
  using Common::Populate;
  void StartBattle();
  void CantStartBattle();
  void Close();

  static engine::Node* Build(engine::Node* canvas);
};

}  // namespace drumfield

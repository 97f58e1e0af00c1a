#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class WorldCell;

// The offer of a tapped map cell, opened as "BattlePopup": the cell's
// picture, the player's deck against the cell's enemies, the reward, and the
// button that starts the battle when the price is met. The energy price is
// written on that button ("To battle! ⚡1"), apart from the rewards.
class BattlePopup : public CommonWithModel<engine::Weak<WorldCell>> {
 public:
  static constexpr const char* kName = "BattlePopup";
  static constexpr const char* kStartAnchor = "startBattle";
  static constexpr const char* kStartSound = "startbattle";
  static constexpr const char* kErrorSound = "error";

  engine::Weak<engine::Image> cellImage;
  engine::Weak<engine::Node> yourDeck;
  engine::Weak<engine::Node> enemyDeck;
  engine::Weak<engine::Node> reward;
  // The captions of the start button and of the one shown while energy falls short.
  engine::Weak<engine::Text> startCaption;
  engine::Weak<engine::Text> cantStartCaption;
  engine::Weak<engine::Node> battleButton;
  engine::Weak<engine::Node> cantBattleButton;
  // Shown once the cards section is unlocked; until then it would lead nowhere.
  engine::Weak<engine::Node> manageDeckButton;
  // Shown once the cell's story has been seen: starting the battle no
  // longer plays it, and this plays it again.
  engine::Weak<engine::Node> storyButton;

  // Set once the battle was started from this opening: the scene changes at
  // the end of the frame, and a second tap must not pay again.
  bool started = false;

  void Populate() override;
  using Common::Populate;
  // Pays the energy (once, and only while the price is still met) and
  // leaves for the battle through the lobby.
  void StartBattle();
  void CantStartBattle();
  // Closes the popup and switches the lobby to the cards section.
  void ManageDeck();
  // Plays the cell's story, which returns to the lobby.
  void WatchStory();
  void Close();

  static engine::Node* Build(engine::Node* canvas);
};

}  // namespace drumfield

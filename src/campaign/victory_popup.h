#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "src/campaign/finish_popup_model.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The result of a battle, for the popups "VictoryPopup" and "DefeatPopup"
// alike (the model tells which): a victory conquers the cell and pays its
// reward at once (so leaving the game here loses nothing) and may double it
// through a rewarded advertisement; a defeat pays a tenth of the larger
// items. Claiming adds the doubling bonus, if any, and goes home.
class VictoryPopup : public CommonWithModel<FinishPopupModel> {
 public:
  static constexpr const char* kVictoryName = "VictoryPopup";
  static constexpr const char* kDefeatName = "DefeatPopup";
  static constexpr const char* kDoublePlacement = "BattleEndPopup";
  static constexpr const char* kLobbyScene = "Lobby";
  static constexpr const char* kVictoryMusic = "victory";
  static constexpr const char* kDefeatMusic = "defeat";
  static constexpr const char* kErrorSound = "error";

  // The reward rows go under this node.
  engine::Weak<engine::Node> list;
  engine::Weak<engine::Node> doubleButton;
  // The banner over the reward, red for a victory and grey for a defeat.
  engine::Weak<engine::Image> bannerColor;

  bool doubled = false;
  bool claimed = false;
  // The popup's own copy of the reward, as shown (doubled once watched).
  std::vector<ContentObject<ResourceId>> reward;
  // What the advertisement added on top of the reward already paid.
  std::vector<ContentObject<ResourceId>> bonus;

  // Registers the result, conquers on a victory and pays the reward, saved.
  void Populate() override;
  using Common::Populate;
  // Redraws the reward rows and the double button.
  void Actualize();
  // Doubles the reward once a rewarded advertisement has been watched.
  void Double();
  // Pays the doubling bonus (once) and goes to the lobby.
  void Claim();

  // The popup under `canvas`, hidden, named `name`.
  static engine::Node* Build(engine::Node* canvas, const std::string& name, const std::string& titleKey);
};

}  // namespace drumfield

#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "src/campaign/finish_popup_model.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// The result of a battle, for the popups "VictoryPopup" and "DefeatPopup"
// alike (the model tells which). It only shows what the battle's end
// committed (FinishBattle: the conquest and the reward, paid and saved) and
// offers to double a victory's reward through a rewarded advertisement;
// claiming goes home. Shown again, it pays nothing again.
class VictoryPopup : public CommonWithModel<FinishPopupModel> {
 public:
  static constexpr const char* kVictoryName = "VictoryPopup";
  static constexpr const char* kDefeatName = "DefeatPopup";
  static constexpr const char* kDoublePlacement = "BattleEndPopup";
  static constexpr const char* kLobbyScene = "Lobby";
  static constexpr const char* kVictoryMusic = "victory";
  static constexpr const char* kDefeatMusic = "defeat";
  static constexpr const char* kErrorSound = "error";

  // The popup a result opens in.
  static const char* PopupName(const FinishPopupModel& result) { return result.won ? kVictoryName : kDefeatName; }

  // The reward rows go under this node.
  engine::Weak<engine::Node> list;
  engine::Weak<engine::Node> doubleButton;
  // The banner over the reward, red for a victory and grey for a defeat.
  engine::Weak<engine::Image> bannerColor;

  // Plays the result's music and shows what it paid.
  void Populate() override;
  using Common::Populate;
  // Redraws the reward rows and the double button.
  void Actualize();
  // Shows a rewarded advertisement; once watched, the reward is paid again.
  void Double();
  // Takes the reward and goes to the lobby.
  void Claim();

  // What the shown result paid; null without one.
  BattleSettlement* Settlement();

  // The popup under `canvas`, hidden, named `name`.
  static engine::Node* Build(engine::Node* canvas, const std::string& name, const std::string& titleKey);

 private:
  // Set by the claim: the lobby loads at the end of the frame.
  bool leaving_ = false;
};

}  // namespace drumfield

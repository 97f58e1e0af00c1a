#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/battle/finish_popup_model.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common_with_model.h"

namespace engine {
class Text;
}

namespace drumfield {

// The result of a battle, for the popups "VictoryPopup" and "DefeatPopup"
// alike (the model tells which): a victory conquers the cell at once and
// may double its reward through a rewarded advertisement; a defeat shows a
// tenth of the larger items. Claiming credits the reward and goes home.
class VictoryPopup : public CommonWithModel<FinishPopupModel> {
 public:
  static constexpr const char* kDoublePlacement = "BattleEndPopup";
  static constexpr const char* kLobbyScene = "Lobby";
  static constexpr const char* kVictoryMusic = "victory";
  static constexpr const char* kDefeatMusic = "defeat";
  static constexpr const char* kErrorSound = "error";
  // A defeat pays a tenth of every item worth at least this many.
  static constexpr int kDefeatShareDivisor = 10;

  // The reward rows go under this node.
  engine::Weak<engine::Node> list;
  engine::Weak<engine::Node> doubleButton;

  bool doubled = false;
  bool claimed = false;
  // The popup's own copy of the reward.
  std::vector<ContentObject<ResourceId>> reward;

  void Populate() override;
  using Common::Populate;
  void Actualize();
  void Double();
  void Claim();

  // What a battle pays: the whole reward on a victory; on a defeat a tenth
  // (cut to whole numbers) of every entry of at least 10, the rest left out.
  static std::vector<ContentObject<ResourceId>> RewardFor(const std::vector<ContentObject<ResourceId>>& full, bool won);

  // The popup under `canvas`, hidden, named `name`.
  static engine::Node* Build(engine::Node* canvas, const std::string& name, const std::string& titleKey);
};

// The offer shown when the leader has fallen: three seconds to revive
// before the battle turns into a defeat.
class RevivePopup : public Common {
 public:
  static constexpr float kCountdownSeconds = 3;

  engine::Weak<engine::Node> countText;
  float count = 0;
  bool finished = true;

  void Populate() override;
  using Common::Populate;
  void Update() override;
  // Brings the leader back and lets the battle go on.
  void Revive();
  // Gives up: the defeat popup takes over.
  void Cancel();

  // The countdown's text: the seconds left to the nearest whole (halves to even).
  static std::string CountText(float secondsLeft);

  static engine::Node* Build(engine::Node* canvas);

 private:
  void ShowCount();
};

// The battle's pause: resume, or retreat to the lobby without any result.
class PausePopup : public Common {
 public:
  static constexpr const char* kName = "PausePopup";
  static constexpr const char* kRetreatScene = "lobby";

  void Resume();
  void Retreat();

  static engine::Node* Build(engine::Node* canvas);
};

// The phone's back button (Escape on a desktop) pauses a running battle; it
// never opens the pause over another popup, such as a result.
class PauseKey : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "escape";

  void Update() override;
};

namespace BattlePopups {

// The victory, defeat, revive and pause popups under `canvas`, hidden.
void BuildAll(engine::Node* canvas);

}  // namespace BattlePopups

}  // namespace drumfield

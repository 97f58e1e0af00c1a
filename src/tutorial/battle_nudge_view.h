#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"
#include "src/tutorial/battle_nudge.h"

namespace drumfield {

// The battle scene's nudge (BattleNudge): a hand sweeping a card to its cell
// and a short line of text, over the battle but under every popup. It waits
// only while the player sees the battle (no popup, no advertisement, no
// tutorial step up), and goes away with the next play.
class BattleNudgeView : public Common, public SingleInstance<BattleNudgeView> {
 public:
  // The hand travels from the card to the cell in the first second of each
  // period and rests there for the rest of it.
  static constexpr float kSweepPeriod = 1.5f;
  static constexpr float kSweepSeconds = 1;
  static constexpr const char* kTextKey = "advice.nudge";

  engine::Weak<engine::Node> body;
  engine::Weak<engine::Node> hand;
  engine::Weak<engine::Text> text;

  // Seconds the player has watched the battle with nothing played.
  float idleSeconds = 0;
  // What the nudge shows while it is up.
  std::optional<BattleNudge::Suggestion> shown;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  bool IsShown() const { return shown.has_value(); }
  // Where the hand's sweep starts and ends on the screen (the card, the cell); none while hidden.
  struct Sweep {
    engine::Vec2 from, to;
  };
  std::optional<Sweep> SweepOnScreen() const;

  // Whether this player still gets the nudge: the tutorial is on, not
  // skipped, and this is one of their first battles.
  static bool ForThisPlayer();
  // The nudge over `canvas`, hidden; nothing when the player does not get it.
  static BattleNudgeView* Build(engine::Node* canvas);

 private:
  void Show(const BattleNudge::Suggestion& suggestion);
  void Hide();
  void MoveHand();

  int playsSeen_ = 0;
  float sweepTime_ = 0;
};

}  // namespace drumfield

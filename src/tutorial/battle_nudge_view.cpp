/*
 * Drives the nudge's hand and text line from the battle scene's update. Update counts idle time,
 * asks BattleNudge whether and what to suggest, then shows, moves or hides the hand; a new play
 * restarts the count. `shown` is the state the other methods share: Show sets it, Hide clears it,
 * and SweepOnScreen needs it to find the card and the cell. Build creates the nodes once, hidden,
 * for players who qualify.
 */
#include "src/tutorial/battle_nudge_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/battle/battle_core.h"
#include "src/battle_view/world.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/formats.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/focus_shadow.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/tutorial_skip.h"
#include "src/tutorial/tutorial_step.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {

namespace {

constexpr engine::Vec2 kHandSize{150, 150};
constexpr int kHandPixels = 256;
// The line stands under the HUD, clear of the hand's path and of the leader.
constexpr engine::Vec2 kLineSize{860, 130};
constexpr float kLineBottom = 1480;
constexpr float kLineTextSize = 40;
constexpr float kLineInset = 28;

// Without a canvas above the node the screen point is returned unconverted.
engine::Vec2 ScreenToCanvas(engine::Node* node, engine::Vec2 screen) {
  engine::Canvas* canvas = engine::Canvas::Find(node);
  return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

}  // namespace

void BattleNudgeView::Awake() { RegisterInstance(); }

void BattleNudgeView::OnDestroy() { ReleaseInstance(); }

bool BattleNudgeView::ForThisPlayer() {
  // The battle limit is inclusive: with kBattlesNudged at 3, a StartBattle count of 3 passes and 4
  // does not.
  return HintDirector::Enabled() && !TutorialSkip::IsSetSkipped(TutorialConfig::kBattleSet) &&
         Statistics::Get(StatisticsType::StartBattle) <= BattleNudge::kBattlesNudged;
}

void BattleNudgeView::Update() {
  World* world = World::Instance();
  if (!world || !world->IsRunning()) return Hide();
  const BattleCore& core = world->Core();
  if (core.CardsPlayed() != playsSeen_) {
    playsSeen_ = core.CardsPlayed();
    idleSeconds = 0;
    Hide();
  }
  // Time under a popup, an advertisement or a tutorial step is not the player's to act in.
  if (!core.IsRunning() || world->IsCovered() || FocusShadow::IsShown()) return Hide();
  // Covered time returns before this line, so the clock pauses and is not reset: 4 seconds before
  // a popup and 2 after it make the 6 that are needed.
  idleSeconds += engine::Time::deltaTime();
  if (!shown) {
    // The clock also runs while mana is still filling, so after a long wait the nudge can come up
    // as soon as the mana is full.
    if (!BattleNudge::Due(core, idleSeconds)) return;
    auto suggestion = BattleNudge::Suggest(core);
    // With no playable card and cell, nothing is shown and the clock is kept, so the search is
    // repeated on the next update.
    if (!suggestion) return;
    Show(*suggestion);
  }
  // The mana spent on something else, or the card cooling down: no longer what to do now.
  if (!BattleNudge::Due(core, idleSeconds) || core.Refusal(shown->card)) return Hide();
  // The remainder carries over into the next sweep: 1.49 plus 0.02 seconds wraps to 0.01, with a
  // period of 1.5.
  sweepTime_ = std::fmod(sweepTime_ + engine::Time::deltaTime(), kSweepPeriod);
  MoveHand();
}

void BattleNudgeView::Show(const BattleNudge::Suggestion& suggestion) {
  shown = suggestion;
  sweepTime_ = 0;
  // Designers and the scripted sessions read when the nudge came and went.
  Log::Message("BATTLE NUDGE " + ResourceIdName(suggestion.card) + " at " + Formats::OneDecimal(engine::Time::time()));
  if (auto* node = body.Get()) node->SetActive(true);
  // `shown` must be set by now, as the sweep is worked out from it; placing the hand here keeps it
  // from appearing where the last nudge left it.
  MoveHand();
}

void BattleNudgeView::Hide() {
  // Update calls this on every frame in which the nudge may not show, so the early return keeps
  // the log to one line for each nudge that goes down.
  if (!shown) return;
  shown.reset();
  Log::Message("BATTLE NUDGE down at " + Formats::OneDecimal(engine::Time::time()));
  if (auto* node = body.Get()) node->SetActive(false);
}

std::optional<BattleNudgeView::Sweep> BattleNudgeView::SweepOnScreen() const {
  World* world = World::Instance();
  engine::Camera* camera = engine::Camera::main();
  // The card is found by its anchor name; if no live element holds it there is no sweep, and
  // MoveHand leaves the hand where it was.
  engine::RectTransform* card = shown ? Anchor::Locate("unit." + ResourceIdName(shown->card)) : nullptr;
  if (!world || !camera || !card) return std::nullopt;
  const engine::Vec3 cell = camera->WorldToScreenPoint(world->CellToWorld(shown->cell));
  return Sweep{card->ScreenCenter(), {cell.x, cell.y}};
}

void BattleNudgeView::MoveHand() {
  engine::Node* handNode = hand.Get();
  const auto sweep = SweepOnScreen();
  if (!handNode || !sweep) return;
  const engine::Vec2 from = ScreenToCanvas(handNode, sweep->from);
  const engine::Vec2 to = ScreenToCanvas(handNode, sweep->to);
  // At 0.5 seconds the hand is halfway; from 1 second to the end of the period the clamp holds it
  // on the cell.
  const float t = std::clamp(sweepTime_ / kSweepSeconds, 0.0f, 1.0f);
  auto* rect = engine::RectTransform::Of(handNode);
  // Both anchors sit in the bottom left corner, so the anchored position is measured from there.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = from + (to - from) * t;
}

BattleNudgeView* BattleNudgeView::Build(engine::Node* canvas) {
  if (!ForThisPlayer()) return nullptr;
  engine::Node* root = Widgets::MakeNode("BattleNudge", canvas);
  engine::RectTransform::Of(root)->Stretch();
  auto* view = root->AddBehaviour<BattleNudgeView>();
  engine::Node* body = Widgets::MakeNode("NudgeBody", root);
  engine::RectTransform::Of(body)->Stretch();

  auto* box = Widgets::MakePanelFrame(body, "NudgeLine");
  // The box and its text let touches through to the battle beneath them.
  box->raycastTarget = false;
  box->rectTransform()->Place({0.5f, 0}, {0, kLineBottom}, kLineSize);
  auto* line = Widgets::MakeLabel(box->node(), "NudgeText", kTextKey, kLineTextSize);
  line->raycastTarget = false;
  line->bestFit = true;
  engine::RectTransform::Of(line->node())->Stretch(kLineInset, kLineInset / 2, kLineInset, kLineInset / 2);

  auto* hand = Widgets::MakePicture(body, "NudgeHand", UiSkin::Picture("UI/hand", kHandPixels));
  hand->rectTransform()->sizeDelta = kHandSize;
  // The fingertip, at the top of the picture, is what points.
  hand->rectTransform()->pivot = {0.53f, 0.94f};

  view->body = body;
  view->hand = hand->node();
  view->text = line;
  // Only the body is hidden, matching an empty `shown`; the root stays active so that Update can
  // run and bring the nudge up.
  body->SetActive(false);
  return view;
}

}  // namespace drumfield

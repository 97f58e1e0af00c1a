/*
 * Runs the timed revive offer. Populate arms it, Update counts down, and it ends once, either in
 * Revive after a rewarded advertisement or in Cancel by button or timeout. The finished flag
 * guards both endings, so whichever comes first wins and the later one is ignored. adShowing_
 * holds the countdown from the request until the advertisement succeeds or fails.
 */
#include "src/battle_ui/revive_popup.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/battle_view/world.h"
#include "src/framework/audio/sound.h"
#include "src/framework/core/rounding.h"
#include "src/framework/text/localization.h"
#include "src/services/monetization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/popup_buttons.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kCountSize = 110;
// The countdown stands above the revive and give-up buttons.
constexpr int kButtonRows = 2;

}  // namespace

// Halves go to the even side: 2.5 shows 2 and 1.5 also shows 2, while 0.5 already shows 0, so the
// last half second reads zero before the offer ends.
int RevivePopup::SecondsShown(float secondsLeft) { return int(RoundHalfToEven(secondsLeft)); }

std::string RevivePopup::CountText(float secondsLeft) {
  return Localization::Translate(kCountdownKey, std::vector<std::string>{std::to_string(SecondsShown(secondsLeft))});
}

void RevivePopup::Populate() {
  // The flag starts out true, so Update does nothing until the offer is populated.
  finished = false;
  adShowing_ = false;
  count = kCountdownSeconds;
  ShowCount();
}

void RevivePopup::ShowCount() {
  if (auto* node = countText.Get()) {
    if (auto* text = node->GetBehaviour<engine::Text>()) text->SetText(CountText(count));
  }
}

void RevivePopup::Update() {
  // The offer waits while its advertisement, or any other, covers the screen.
  if (finished || adShowing_ || Monetization::IsShowingAd()) return;
  // Clamping at zero makes the exact comparison below reliable, even when a long frame overshoots.
  count = std::max(0.0f, count - engine::Time::deltaTime());
  ShowCount();
  if (count == 0) Cancel();
}

void RevivePopup::WatchAdToRevive() {
  if (finished || adShowing_) return;
  adShowing_ = true;
  // The advertisement may finish after the popup is gone, so the callbacks look it up again.
  engine::Weak<RevivePopup> self = this;
  Monetization::ShowRewarded(kAdPlacement)
      .Then([self] {
        RevivePopup* popup = self.Get();
        if (!popup) return;
        popup->adShowing_ = false;
        popup->Revive();
      })
      .Catch([self](const engine::Error&) {
        Sound::Play(kErrorSound, 1);
        if (RevivePopup* popup = self.Get()) popup->adShowing_ = false;
      });
}

void RevivePopup::Revive() {
  if (finished) return;
  // Set before the calls below, so that neither can bring about a second ending.
  finished = true;
  if (World::Instance()) World::Instance()->Revive();
  PanelKitExtensions::CloseKitPopup(this);
}

void RevivePopup::Cancel() {
  if (finished) return;
  finished = true;
  // Copied before closing, so the call no longer depends on this popup still existing.
  std::function<void()> then = gaveUp;
  PanelKitExtensions::CloseKitPopup(this);
  if (then) then();
}

engine::Node* RevivePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "battle.leaderFell", PopupButtons::kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<RevivePopup>();

  auto* seconds = Widgets::MakeLabel(parts.content, "Count", "", kCountSize);
  // One line in every language: a longer offer shrinks rather than breaks.
  seconds->wrap = false;
  seconds->bestFit = true;
  engine::RectTransform::Of(seconds->node())->Stretch(0, PopupButtons::RowsHeight(kButtonRows), 0, 0);
  popup->countText = seconds->node();

  engine::Weak<RevivePopup> self = popup;
  auto* revive = PopupButtons::Add(parts.content, "Revive", "battle.revive", UiSkin::ButtonColor::Yellow, 1);
  revive->onClick.AddListener([self] {
    if (self) self->WatchAdToRevive();
  });
  // Reviving plays an advertisement, as the result's double-it button does.
  PopupButtons::AddAdMark(revive);
  auto* giveUp = PopupButtons::Add(parts.content, "GiveUp", "battle.giveUp", UiSkin::ButtonColor::Red, 0);
  giveUp->onClick.AddListener([self] {
    if (self) self->Cancel();
  });
  // Ignored while the advertisement runs, so closing can't throw away a revive being earned.
  parts.close->onClick.AddListener([self] {
    if (self && !self->AdShowing()) self->Cancel();
  });
  return parts.panel->node();
}

}  // namespace drumfield

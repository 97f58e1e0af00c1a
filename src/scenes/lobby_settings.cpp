#include "src/scenes/lobby_settings.h"

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/player_resources.h"
#include "src/ui/confirm_popup.h"
#include "src/ui/settings_button.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/focus_shadow.h"
#include "src/tutorial/tutorial_skip.h"
#include "src/ui/settings_popup.h"
#include "src/ui/toast_place.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kCornerButtonSize = 150;
constexpr float kCornerMargin = 36;
constexpr engine::Vec2 kToastSize{760, 110};
constexpr float kToastBottom = 260;
constexpr float kToastTextInsetSides = 40;
constexpr float kToastTextInsetEnds = 10;

}  // namespace

void AddLobbySettings(engine::Node* canvas) {
  auto* settings = Widgets::MakeIconButton(canvas, "SettingsButton",
                                           UiSkin::SettingsIcon());
  engine::RectTransform::Of(settings->node())
      ->Place({1, 1}, {-kCornerMargin, -kCornerMargin}, {kCornerButtonSize, kCornerButtonSize});
  settings->node()->AddBehaviour<SettingsButton>();
  // Stays usable above the tutorial's shadow, so a player can always skip it.
  Anchor::Add(settings->node(), FocusShadow::kSettingsAnchor);

  ToastPlace::Build(canvas, {kToastSize, kToastBottom, kToastTextInsetSides, kToastTextInsetEnds});

  auto* popup = SettingsPopup::Build(canvas)->GetBehaviour<SettingsPopup>();
  // A new profile holds no balances until the first refill check; the one
  // that follows starting over should not wait a minute for its energy.
  popup->onStartedOver = [] { PlayerResources::CheckRefills(); };
  popup->onSkipTutorial = [] { TutorialSkip::Skip(); };
  ConfirmPopup::Build(canvas);
}

}  // namespace drumfield

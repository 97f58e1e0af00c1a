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

engine::Node* BuildToast(engine::Node* parent) {
  engine::Node* node = Widgets::MakeNode("Toast", parent);
  engine::RectTransform::Of(node)->Stretch();
  auto* frame = node->AddBehaviour<engine::Image>();
  frame->sprite = UiSkin::ToastFrame();
  frame->type = engine::Image::Type::Sliced;
  frame->raycastTarget = false;
  auto* text = Widgets::MakeLabel(node, "Text", "", UiSkin::kLabelSize, UiSkin::kLightText);
  engine::RectTransform::Of(text->node())->Stretch(40, 10, 40, 10);
  auto* toast = node->AddBehaviour<Toast>();
  toast->text = text;
  return node;
}

}  // namespace

void AddLobbySettings(engine::Node* canvas) {
  auto* settings = Widgets::MakeIconButton(canvas, "SettingsButton",
                                           UiSkin::SettingsIcon());
  engine::RectTransform::Of(settings->node())
      ->Place({1, 1}, {-kCornerMargin, -kCornerMargin}, {kCornerButtonSize, kCornerButtonSize});
  settings->node()->AddBehaviour<SettingsButton>();
  // Stays usable above the tutorial's shadow, so a player can always skip it.
  Anchor::Add(settings->node(), FocusShadow::kSettingsAnchor);

  engine::Node* toasts = Widgets::MakeNode("Toasts", canvas);
  engine::RectTransform::Of(toasts)->Place({0.5f, 0}, {0, kToastBottom}, kToastSize);
  // A template is code, made once; it holds no state of a game.
  static engine::ObjectTemplate toastTemplate = engine::Templates::Make("Toast", BuildToast, &typeid(Toast));
  toasts->AddBehaviour<ToastPlace>()->toastTemplate = toastTemplate;

  auto* popup = SettingsPopup::Build(canvas)->GetBehaviour<SettingsPopup>();
  // A new profile holds no balances until the first refill check; the one
  // that follows starting over should not wait a minute for its energy.
  popup->onStartedOver = [] { PlayerResources::CheckRefills(); };
  popup->onSkipTutorial = [] { TutorialSkip::Skip(); };
  ConfirmPopup::Build(canvas);
}

}  // namespace drumfield

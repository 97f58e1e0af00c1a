/*
 * Asks the player a question and runs the request's action only on OK. Build assembles the window
 * and wires its buttons, Populate fills in the message from the model, and Confirm and Cancel both
 * close the popup. The close button takes the same path as Cancel.
 */
#include "src/ui/confirm_popup.h"

#include "engine/ui/rect_transform.h"
#include "src/framework/text/localized_text.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kWindowSize{820, 640};
constexpr engine::Vec2 kButtonSize{300, 112};
constexpr float kButtonGap = 40;
constexpr const char* kTitleKey = "ui.confirm";
constexpr const char* kOkKey = "ui.ok";
constexpr const char* kCancelKey = "ui.cancel";

}  // namespace

void ConfirmPopup::Populate() {
  const ConfirmRequest* request = model();
  // Either the label or the request may be missing, and the text then stays as it was.
  if (auto* node = message.Get(); node && request) {
    if (auto* text = node->GetBehaviour<LocalizedText>()) {
      text->key = request->messageKey;
      text->Refresh();
    }
  }
}

void ConfirmPopup::Confirm() {
  // Copied before closing, so the action no longer depends on the popup or its model once the
  // popup is closed.
  std::function<void()> action = model() ? model()->onConfirm : nullptr;
  PanelKitExtensions::CloseKitPopup(this);
  if (action) action();
}

void ConfirmPopup::Cancel() { PanelKitExtensions::CloseKitPopup(this); }

engine::Node* ConfirmPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, kTitleKey, kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<ConfirmPopup>();

  auto* text = Widgets::MakeLabel(parts.content, "Message", "", UiSkin::kLabelSize);
  text->node()->AddBehaviour<LocalizedText>();
  // Leaves 112 + 40 = 152 units free for the button row.
  engine::RectTransform::Of(text->node())->Stretch(0, kButtonSize.y + kButtonGap, 0, 0);
  popup->message = text->node();

  // (300 + 40) / 2 = 170 each way, so the buttons stand 340 apart: one width plus the gap.
  const float side = (kButtonSize.x + kButtonGap) / 2;
  auto* ok =
      Widgets::MakeBottomButton(parts.content, "OK", kOkKey, UiSkin::ButtonColor::Green, {-side, 0}, kButtonSize);
  auto* cancel =
      Widgets::MakeBottomButton(parts.content, "Cancel", kCancelKey, UiSkin::ButtonColor::Red, {side, 0}, kButtonSize);

  // The listeners hold a weak reference, so a click after the popup is gone does nothing.
  engine::Weak<ConfirmPopup> self = popup;
  ok->onClick.AddListener([self] { if (self) self->Confirm(); });
  cancel->onClick.AddListener([self] { if (self) self->Cancel(); });
  parts.close->onClick.AddListener([self] { if (self) self->Cancel(); });
  return parts.panel->node();
}

}  // namespace drumfield

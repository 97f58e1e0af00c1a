/*
 * Builds and fills the window that presents one newly owned card. Build lays out the glow,
 * portrait frame, burst and labels, and keeps weak references to them on the popup. Populate later
 * reads the card id from the model and writes into those pieces, so Build has to come first. Both
 * the green button and the close button end in Click.
 */
#include "src/cards/unlock_popup.h"

#include "engine/ui/rect_transform.h"
#include "src/cards/card_burst.h"
#include "src/cards/unit_details_avatar.h"
#include "src/cards/units.h"
#include "src/framework/text/localization.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;

constexpr engine::Vec2 kUnlockWindowSize{860, 1060};
constexpr float kUnlockPortrait = 440;
constexpr float kUnlockTop = 40;
constexpr engine::Vec2 kUnlockButtonSize{380, 130};

}  // namespace

void UnlockPopup::Populate() {
  const ResourceId* id = model();
  // Without a model the window keeps its empty labels. Each piece is also checked by itself, so a
  // missing one does not stop the others from being filled.
  if (!id) return;
  if (auto* picture = avatar.Get()) picture->Populate(std::any(*id));
  if (auto* text = title.Get()) text->SetText(Localization::Translate(std::string("units.") + (Units::IsSpell(*id) ? "newspell" : "newunit")));
  if (auto* text = unitTitle.Get()) text->SetText(Localization::Translate("unit." + ResourceIdName(*id)));
  if (auto* light = burst.Get()) light->Emit(kBurstSparks);
}

void UnlockPopup::Click() { PanelKitExtensions::CloseKitPopup(this); }

engine::Node* UnlockPopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "", kUnlockWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<UnlockPopup>();
  if (engine::Node* heading = parts.window->Find("Title")) popup->title = heading->GetBehaviour<engine::Text>();
  engine::Node* content = parts.content;

  auto* glow = Widgets::MakeQuad(content, "Glow", engine::Rgba::White());
  glow->sprite = UiSkin::Picture("UI/glow", 256);
  glow->raycastTarget = false;
  // The glow is 1.4 times the portrait, 616 against 440. It is raised by 88, half of the extra
  // 176, so measured from their top edges both share one centre.
  RectTransform::Of(glow->node())->Place({0.5f, 1}, {0, -kUnlockTop + kUnlockPortrait * 0.2f}, {kUnlockPortrait * 1.4f, kUnlockPortrait * 1.4f});
  auto* plate = Widgets::MakeQuad(content, "Portrait", engine::Rgba::White());
  plate->sprite = UiSkin::Picture("UI/frame_unlocked", 256);
  plate->raycastTarget = false;
  RectTransform::Of(plate->node())->Place({0.5f, 1}, {0, -kUnlockTop}, {kUnlockPortrait, kUnlockPortrait});
  popup->avatar = UnitDetailsAvatar::Make(plate->node(), kUnlockPortrait);
  popup->burst = CardBurst::Make(plate->node());

  auto* name = Widgets::MakeLabel(content, "UnitTitle", "", UiSkin::kTitleSize, UiSkin::kInk);
  RectTransform::Of(name->node())->Place({0.5f, 1}, {0, -kUnlockTop - kUnlockPortrait - 30}, {760, 100});
  popup->unitTitle = name;

  auto* ok = Widgets::MakeBottomButton(content, "Ok", "ui.ok", UiSkin::ButtonColor::Green, {0, 10}, kUnlockButtonSize);
  // The listeners hold a weak reference, so a click that arrives after the popup is gone does
  // nothing.
  engine::Weak<UnlockPopup> self = popup;
  ok->onClick.AddListener([self] { if (self) self->Click(); });
  parts.close->onClick.AddListener([self] { if (self) self->Click(); });
  return parts.panel->node();
}

}  // namespace drumfield

/*
 * Builds the pause window and wires its buttons: resuming closes the current popup through the
 * manager, retreating loads the lobby scene directly. The panel's node carries the behaviour, and
 * the click handlers reach it through a weak reference.
 */
#include "src/battle_ui/pause_popup.h"

#include "engine/ui/rect_transform.h"
#include "src/framework/modules/scene_loader.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/popup_buttons.h"
#include "src/ui/widgets/audio_switches.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kSwitchRowWidth = 720;
constexpr float kSwitchRowHeight = 100;

}  // namespace

void PausePopup::Resume() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ClosePopup();
}

void PausePopup::Retreat() { SceneLoader::LoadScene(kRetreatScene); }

engine::Node* PausePopup::Build(engine::Node* canvas) {
  auto parts = Widgets::MakePopup(canvas, kName, "battle.pause", PopupButtons::kWindowSize);
  auto* popup = parts.panel->node()->AddBehaviour<PausePopup>();
  // The handlers test this before use, so a click that outlives the popup does nothing.
  engine::Weak<PausePopup> self = popup;
  auto* resume = PopupButtons::Add(parts.content, "Resume", "battle.resume", UiSkin::ButtonColor::Green, 1);
  resume->onClick.AddListener([self] {
    if (self) self->Resume();
  });
  auto* retreat = PopupButtons::Add(parts.content, "Retreat", "battle.retreat", UiSkin::ButtonColor::Red, 0);
  // Sound and music can be silenced without leaving the battle.
  engine::Node* switches = Widgets::MakeNode("AudioSwitches", parts.content);
  // Raised by the height of two button rows, which keeps the switches above Resume and Retreat.
  engine::RectTransform::Of(switches)->Place({0.5f, 0}, {0, PopupButtons::RowsHeight(2)}, {kSwitchRowWidth, kSwitchRowHeight});
  AudioSwitches::Build(switches);
  retreat->onClick.AddListener([self] {
    if (self) self->Retreat();
  });
  // Closing the window counts as resuming, never as a retreat.
  parts.close->onClick.AddListener([self] {
    if (self) self->Resume();
  });
  return parts.panel->node();
}

}  // namespace drumfield

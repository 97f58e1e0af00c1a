/*
 * Polls the key each frame and opens the pause popup only when a world exists and no other popup
 * is current.
 */
#include "src/battle_ui/pause_key.h"

#include "engine/input/input.h"
#include "src/battle_view/world.h"
#include "src/battle_ui/pause_popup.h"
#include "src/ui/popup_manager.h"

namespace drumfield {

void PauseKey::Update() {
  if (!engine::Input::GetKeyDown(kKey)) return;
  PopupManager* popups = PopupManager::Instance();
  if (!popups || popups->CurrentPopup() || !World::Instance()) return;
  popups->OpenPopup(PausePopup::kName);
}

}  // namespace drumfield

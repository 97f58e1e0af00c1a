/*
 * Adds a click listener to the button on its own node that opens the settings popup with an empty
 * payload. Without a button, or without a popup manager at click time, nothing happens.
 */
#include "src/ui/settings_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "src/framework/modules/log.h"
#include "src/ui/popup_manager.h"

namespace drumfield {

void SettingsButton::Awake() {
  auto* button = GetBehaviour<engine::Button>();
  if (!button) return;
  button->onClick.AddListener([] {
    Log::Message("SETTING!");
    if (auto* manager = PopupManager::Instance()) manager->OpenPopup(kPopupName, std::any{});
  });
}

}  // namespace drumfield

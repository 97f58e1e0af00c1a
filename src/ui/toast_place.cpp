#include "src/ui/toast_place.h"

#include <vector>

#include "engine/scene/node.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/localization.h"

namespace drumfield {

void ToastPlace::Awake() {
  Subscribe(MessageKey(TOAST_EVENT), [this](const std::any& data) {
    if (const auto* event = std::any_cast<ToastEvent>(&data)) ShowToast(*event);
  });
  // A save that did not reach the disk is the player's to know about.
  Subscribe(LocalProfile::MSG_SAVE_FAILED,
            [this](const std::any&) { ShowToast(ToastEvent{Localization::Translate(kSaveFailedText), false, nullptr}); });
}

void ToastPlace::ShowToast(const ToastEvent& event) {
  if (event.oneAtTime) {
    std::vector<engine::Node*> previous;
    for (auto& child : node()->children()) previous.push_back(child.get());
    for (auto* child : previous) {
      // Hidden at once so the new toast takes the place this frame.
      child->SetActive(false);
      engine::Node::Destroy(child);
    }
  }
  if (!toastTemplate) {
    Log::Error(GetSignature() + " has no toast template");
    return;
  }
  Log::Message("TOAST: " + event.message);
  engine::Node* made = engine::Templates::Instantiate(toastTemplate, node());
  if (!made) return;
  if (auto* toast = made->GetBehaviourInChildren<Toast>(true)) toast->Populate(event);
}

}  // namespace drumfield

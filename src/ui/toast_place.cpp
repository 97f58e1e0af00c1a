/*
 * Turns published toast events and failed saves into toast nodes under the place's own node. Build
 * sets up the place and a template that carries the look, and Awake subscribes to both messages.
 * ShowToast then clears older toasts if the event asks for it, instantiates the template and
 * populates the copy, which starts its lifetime.
 */
#include "src/ui/toast_place.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/localization.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

engine::Node* BuildToast(engine::Node* parent, const ToastPlace::Look& look) {
  engine::Node* node = Widgets::MakeNode("Toast", parent);
  // Each toast fills the whole place, so toasts alive together share the same rectangle;
  // `oneAtTime` avoids that overlap.
  engine::RectTransform::Of(node)->Stretch();
  auto* frame = node->AddBehaviour<engine::Image>();
  frame->sprite = UiSkin::ToastFrame();
  frame->type = engine::Image::Type::Sliced;
  // Keeps the frame from catching taps meant for what lies under it.
  frame->raycastTarget = false;
  auto* text = Widgets::MakeLabel(node, "Text", "", UiSkin::kLabelSize, UiSkin::kLightText);
  engine::RectTransform::Of(text->node())
      ->Stretch(look.textInsetSides, look.textInsetEnds, look.textInsetSides, look.textInsetEnds);
  node->AddBehaviour<Toast>()->text = text;
  return node;
}

}  // namespace

ToastPlace* ToastPlace::Build(engine::Node* parent, const Look& look) {
  engine::Node* toasts = Widgets::MakeNode("Toasts", parent);
  engine::RectTransform::Of(toasts)->Place({0.5f, 0}, {0, look.bottom}, look.size);
  auto* place = toasts->AddBehaviour<ToastPlace>();
  // `look` is captured by value because the template builds toasts long after the caller's
  // reference may be gone.
  place->toastTemplate =
      engine::Templates::Make("Toast", [look](engine::Node* under) { return BuildToast(under, look); }, &typeid(Toast));
  return place;
}

void ToastPlace::Awake() {
  Subscribe(MessageKey(TOAST_EVENT), [this](const std::any& data) {
    // The pointer form of any_cast gives null for data of another type, so such a message is
    // ignored instead of throwing.
    if (const auto* event = std::any_cast<ToastEvent>(&data)) ShowToast(*event);
  });
  // A save that did not reach the disk is the player's to know about.
  Subscribe(LocalProfile::MSG_SAVE_FAILED,
            [this](const std::any&) { ShowToast(ToastEvent{Localization::Translate(kSaveFailedText), false, nullptr}); });
}

void ToastPlace::ShowToast(const ToastEvent& event) {
  if (event.oneAtTime) {
    // The children are copied out first so that the loop does not walk the node's own list while
    // destroying its members.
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

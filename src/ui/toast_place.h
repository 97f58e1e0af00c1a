#pragma once
#include "engine/scene/templates.h"
#include "src/framework/behaviours/common.h"
#include "src/ui/toast.h"

namespace drumfield {

// Where toasts appear: every place in the loaded scenes shows each toast
// published under TOAST_EVENT, and tells the player when progress could not
// be saved.
class ToastPlace : public Common {
 public:
  static constexpr const char* TOAST_EVENT = "TOAST_EVENT";
  static constexpr const char* kSaveFailedText = "toast.saveFailed";

  engine::ObjectTemplate toastTemplate;

  void ShowToast(const ToastEvent& event);

  void Awake() override;
};

}  // namespace drumfield

#pragma once
#include "engine/core/math.h"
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

  // How a scene's toasts look: the size of one, how high it stands above
  // the bottom edge, and how far its text keeps from the frame's sides and
  // from its top and bottom.
  struct Look {
    engine::Vec2 size;
    float bottom = 0;
    float textInsetSides = 0;
    float textInsetEnds = 0;
  };

  engine::ObjectTemplate toastTemplate;

  // A place of toasts, bottom-centred under `parent`, that shows them as `look` says.
  static ToastPlace* Build(engine::Node* parent, const Look& look);

  void ShowToast(const ToastEvent& event);

  void Awake() override;
};

}  // namespace drumfield

#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

// A question with OK and Cancel; `onConfirm` runs after OK closes the popup.
struct ConfirmRequest {
  std::string messageKey;
  std::function<void()> onConfirm;
};

class ConfirmPopup : public CommonWithModel<ConfirmRequest> {
 public:
  static constexpr const char* kName = "ConfirmPopup";

  engine::Weak<engine::Node> message;

  void Populate() override;
  using Common::Populate;
  void Confirm();
  void Cancel();

  // The popup under `canvas`, hidden.
  static engine::Node* Build(engine::Node* canvas);
};

}  // namespace drumfield

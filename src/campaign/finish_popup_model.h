#pragma once

namespace drumfield {

// What the result popup shows: a victory or a defeat.
struct FinishPopupModel {
  bool won = false;
};

}  // namespace drumfield

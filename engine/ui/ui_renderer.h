#pragma once
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;

// The UI pass: every active canvas, bottom first, its graphics in tree order
// (later siblings on top), faded by canvas groups and clipped by masks.
class UiRenderer {
 public:
  static constexpr const char* kPassName = "ui";

  // Registers the pass with the frame's render passes (idempotent).
  static void EnsureRegistered();
  static void BuildDrawList(DrawList& list);
  static void DrawCanvas(Canvas& canvas, DrawList& list);
};

}  // namespace engine

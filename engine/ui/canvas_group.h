#pragma once
#include "engine/scene/behaviour.h"

namespace engine {

class Node;

// Fades and gates a whole subtree: its alpha multiplies every graphic below,
// `blocksRaycasts` false lets the pointer pass through it, `interactable`
// false disables the buttons and sliders below.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The alpha of every enabled group on the way from `node` to the top.
  static float AlphaAt(const Node* node);
  static bool InteractableAt(const Node* node);
  static bool BlocksRaycastsAt(const Node* node);
};

// Clips the drawing and the hit testing of its descendants to its rectangle.
class RectMask : public Behaviour {};

}  // namespace engine

/*
 * Lays out the UI trees of the active and persistent scenes and converts between window pixels and
 * canvas units. A layout pass finds the outermost enabled canvases, derives each one's scale and
 * size from the window, then walks down its nodes, handing every child its parent's rectangle and
 * transform. The coordinate conversions use the scale and window size stored by the last
 * UpdateLayout, so they follow a resize only after the next pass.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

void LayoutChildren(Node& parent, const Rect& parentRect, const Affine2& parentToCanvas, Canvas* canvas);

void LayoutNode(Node& node, const Rect& parentRect, const Affine2& parentToCanvas, Canvas* canvas) {
  if (!node.activeSelf()) return;
  auto* rt = node.GetBehaviour<RectTransform>();
  if (!rt) {
    // A plain node inside a canvas keeps its parent's rectangle and adds its
    // own transform.
    Affine2 local = Affine2::TRS({node.transform.localPosition.x, node.transform.localPosition.y},
                                 node.transform.localRotationZ,
                                 {node.transform.localScale.x, node.transform.localScale.y});
    LayoutChildren(node, parentRect, parentToCanvas * local, canvas);
    return;
  }
  std::vector<LayoutController*> controllers;
  for (auto& b : node.behaviours()) {
    if (!b->enabled() || b->IsBeingDestroyed()) continue;
    if (auto* c = BehaviourCast<LayoutController>(b.get())) controllers.push_back(c);
  }
  // FitSelf runs before Compute so that a size it sets enters this pass's rectangle.
  // ArrangeChildren runs after it, when that rectangle is known, and before the children compute
  // their own.
  for (auto* c : controllers) c->FitSelf(*rt, RectSize(parentRect));
  rt->Compute(parentRect, parentToCanvas, canvas);
  for (auto* c : controllers) c->ArrangeChildren(*rt);
  LayoutChildren(node, rt->rect(), rt->LocalToCanvas(), canvas);
}

void LayoutChildren(Node& parent, const Rect& parentRect, const Affine2& parentToCanvas, Canvas* canvas) {
  for (auto& child : parent.children()) LayoutNode(*child, parentRect, parentToCanvas, canvas);
}

// An inactive node hides its whole subtree, while a disabled canvas is merely passed over and
// canvases below it can still be collected.
void CollectCanvases(Node& node, std::vector<Canvas*>& out) {
  if (!node.activeSelf()) return;
  if (auto* c = node.GetBehaviour<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // a canvas inside a canvas is laid out as part of the outer one
  }
  for (auto& child : node.children()) CollectCanvases(*child, out);
}

}  // namespace

void Canvas::Awake() {
  node()->layer = Layers::UI;
  RectTransform::Of(node());
}

void Canvas::OnEnable() {
  EventSystem::EnsureExists();
  UiRenderer::EnsureRegistered();
}

RectTransform* Canvas::rectTransform() const { return node()->GetBehaviour<RectTransform>(); }

float Canvas::ScaleFor(Vec2 window, Vec2 reference, float match) {
  // A scale of 1 avoids the logarithm of zero and keeps later divisions by the scale valid.
  if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  match = Clamp01(match);
  // Blending logarithms lets opposite ratios cancel: at match 0.5, a window twice as wide and half
  // as high as the reference gives 1 and -1, which blend to 0, a scale of 1.
  float logW = std::log2(window.x / reference.x);
  float logH = std::log2(window.y / reference.y);
  return std::exp2(Lerp(logW, logH, match));
}

// With a window 3840 high and a scale of 2, pixel (200, 3640) becomes canvas point (100, 100).
Vec2 Canvas::ScreenToCanvas(Vec2 s) const { return {s.x / scaleFactor_, (window_.y - s.y) / scaleFactor_}; }

Vec2 Canvas::CanvasToScreen(Vec2 c) const { return {c.x * scaleFactor_, window_.y - c.y * scaleFactor_}; }

Rect Canvas::CanvasToScreen(const Rect& r) const {
  // Flipping y swaps the low and high corners, so the minimum and maximum are taken again to keep
  // the height positive.
  Vec2 a = CanvasToScreen(RectMin(r)), b = CanvasToScreen(RectMax(r));
  return RectFromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void Canvas::UpdateLayout() {
  Int2 w = Application::platform().WindowSize();
  window_ = {float(std::max(0, w.x)), float(std::max(0, w.y))};
  scaleFactor_ = ScaleFor(window_, referenceResolution, matchWidthOrHeight);
  bool empty = window_.x <= 0 || window_.y <= 0;
  size_ = empty ? Vec2{} : window_ / scaleFactor_;
  RectTransform* rt = RectTransform::Of(node());
  rt->SetAsCanvasRoot(size_, this);
  LayoutChildren(*node(), rt->rect(), rt->LocalToCanvas(), this);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
  std::vector<Canvas*> out;
  for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
    if (scene) CollectCanvases(*scene->root(), out);
  }
  // The stable sort keeps collection order among equal sorting orders, which puts the persistent
  // scene's canvases after the active scene's.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::UpdateAllLayouts() {
  for (Canvas* c : ActiveCanvases()) c->UpdateLayout();
}

Canvas* Canvas::Find(const Node* node) {
  Canvas* found = nullptr;
  for (const Node* n = node; n; n = n->parent()) {
    // Each canvas met on the way up replaces the last, so the outermost one is returned, enabled
    // or not. The search includes the node itself.
    if (auto* c = n->GetBehaviour<Canvas>()) found = c;
  }
  return found;
}

}  // namespace engine

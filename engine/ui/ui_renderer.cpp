#include "engine/ui/ui_renderer.h"

#include "engine/render/render_passes.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void DrawNode(Node& node, DrawList& list, const Affine2& canvasToScreen, float alpha, float scale) {
  if (!node.activeSelf()) return;
  if (auto* group = node.GetBehaviour<CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha;
    if (alpha <= 0) return;
  }
  auto* rt = node.GetBehaviour<RectTransform>();
  bool clipped = false;
  if (auto* mask = node.GetBehaviour<RectMask>(); mask && mask->enabled() && rt) {
    list.PushClip(canvasToScreen.MapBounds(rt->LocalToCanvas().MapBounds(rt->rect())));
    clipped = true;
  }
  if (rt) {
    UiDrawContext context{list, canvasToScreen * rt->LocalToCanvas(), alpha, scale};
    for (auto& b : node.behaviours()) {
      auto* g = BehaviourCast<Graphic>(b.get());
      if (g && g->enabled() && !g->IsBeingDestroyed()) g->Draw(context);
    }
  }
  for (auto& child : node.children()) DrawNode(*child, list, canvasToScreen, alpha, scale);
  if (clipped) list.PopClip();
}

}  // namespace

void UiRenderer::EnsureRegistered() {
  // Registering again under the same name replaces the pass.
  RenderPasses::Register(kPassName, RenderPasses::kUi, BuildDrawList);
}

void UiRenderer::DrawCanvas(Canvas& canvas, DrawList& list) {
  canvas.UpdateLayout();
  if (canvas.size().x <= 0 || canvas.size().y <= 0) return;
  float s = canvas.scaleFactor();
  // Canvas units (y up) to window pixels (y down).
  Affine2 canvasToScreen{s, 0, 0, -s, 0, canvas.windowSize().y};
  DrawNode(*canvas.node(), list, canvasToScreen, 1, s);
}

void UiRenderer::BuildDrawList(DrawList& list) {
  auto canvases = Canvas::ActiveCanvases();
  // The event system lives in a scene; after a scene change a surviving
  // canvas needs a new one.
  if (!canvases.empty() && SceneManager::ActiveScene()) EventSystem::EnsureExists();
  for (Canvas* canvas : canvases) DrawCanvas(*canvas, list);
}

}  // namespace engine

#include "src/tutorial/focus_copy.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace drumfield {

namespace {

void CopyGraphicLook(const engine::Graphic& from, engine::Graphic& to) {
  to.color = from.color;
  to.grayscale = from.grayscale;
  to.stateTint = from.stateTint;
  to.raycastTarget = from.raycastTarget;
}

// Redraws what one node draws on `to`; children are copied by the caller.
void CopyNodeLook(const engine::Node& from, engine::Node& to) {
  to.layer = from.layer;
  to.transform.localScale = from.transform.localScale;
  if (auto* rect = from.GetBehaviour<engine::RectTransform>()) {
    // Children need the same anchors, pivot and offsets to fall into the same places under their
    // copied parent. For the root these values are only a start: a caller that puts the copy under
    // a different parent has to lay it out again.
    auto* copy = engine::RectTransform::Of(&to);
    copy->anchorMin = rect->anchorMin;
    copy->anchorMax = rect->anchorMax;
    copy->pivot = rect->pivot;
    copy->anchoredPosition = rect->anchoredPosition;
    copy->sizeDelta = rect->sizeDelta;
  }
  if (auto* image = from.GetBehaviour<engine::Image>()) {
    auto* copy = to.AddBehaviour<engine::Image>();
    CopyGraphicLook(*image, *copy);
    copy->sprite = image->sprite;
    copy->type = image->type;
    copy->preserveAspect = image->preserveAspect;
    copy->fillCenter = image->fillCenter;
    copy->fillMethod = image->fillMethod;
    copy->fillOrigin = image->fillOrigin;
    copy->fillAmount = image->fillAmount;
    copy->fillClockwise = image->fillClockwise;
  }
  if (auto* text = from.GetBehaviour<engine::Text>()) {
    auto* copy = to.AddBehaviour<engine::Text>();
    CopyGraphicLook(*text, *copy);
    copy->fontSize = text->fontSize;
    copy->bold = text->bold;
    copy->alignment = text->alignment;
    copy->richText = text->richText;
    copy->wrap = text->wrap;
    copy->lineSpacing = text->lineSpacing;
    copy->bestFit = text->bestFit;
    copy->minFontSize = text->minFontSize;
    copy->SetText(text->text());
  }
  // A faded group stays equally faded in the copy, but only as it was at this moment; later
  // changes to the source's look are not followed.
  if (auto* group = from.GetBehaviour<engine::CanvasGroup>()) to.AddBehaviour<engine::CanvasGroup>()->alpha = group->alpha;
  if (from.GetBehaviour<engine::RectMask>()) to.AddBehaviour<engine::RectMask>();
}

void CopyChildren(const engine::Node& from, engine::Node& to) {
  for (const auto& child : from.children()) {
    // Hidden children would otherwise appear in the copy, and so would those already marked for
    // destruction but still listed.
    if (!child->activeSelf() || child->IsBeingDestroyed()) continue;
    engine::Node* copy = engine::Node::Create(child->name(), &to);
    CopyNodeLook(*child, *copy);
    // The child's own copy becomes the parent for the next level, so the hierarchy and its drawing
    // order are kept.
    CopyChildren(*child, *copy);
  }
}

// The nearest behaviour handling H on `node` or above it, as the event system
// would find it; else the first one below it.
template <class H>
H* FindHandler(engine::Node* node) {
  for (engine::Node* at = node; at; at = at->parent()) {
    for (H* handler : at->GetBehaviours<H>()) {
      // The handler interfaces do not derive from Behaviour, so a cross-cast is needed to ask
      // whether the component is enabled. Disabled ones are passed over and the search goes on
      // upward.
      if (auto* behaviour = dynamic_cast<engine::Behaviour*>(handler); behaviour && behaviour->isActiveAndEnabled()) {
        return handler;
      }
    }
  }
  // Reached when neither the node nor its ancestors handle H, for instance when the anchor sits on
  // a wrapper around the real button. A null node gives null, which the callers check.
  return node ? node->GetBehaviourInChildren<H>() : nullptr;
}

}  // namespace

engine::Node* FocusCopy::Make(engine::RectTransform& source, engine::Node* parent) {
  engine::Node& from = *source.node();
  engine::Node* copy = engine::Node::Create(from.name(), parent);
  CopyNodeLook(from, *copy);
  CopyChildren(from, *copy);
  // The copy's root takes the taps even where the element draws nothing.
  if (!copy->GetBehaviour<engine::Graphic>()) copy->AddBehaviour<engine::Image>()->color = engine::Rgba::Clear();
  // Overrides the value taken from the source, whose root may be a plain picture that lets taps
  // through.
  copy->GetBehaviour<engine::Graphic>()->raycastTarget = true;
  copy->AddBehaviour<FocusCopy>()->source = &from;
  return copy;
}

void FocusCopy::OnPointerDown(engine::PointerEventData& e) {
  // The handler is looked up anew for each event, so components enabled or replaced on the source
  // after the copy was made are still found.
  if (auto* h = FindHandler<engine::PointerDownHandler>(source.Get())) h->OnPointerDown(e);
}
void FocusCopy::OnPointerUp(engine::PointerEventData& e) {
  if (auto* h = FindHandler<engine::PointerUpHandler>(source.Get())) h->OnPointerUp(e);
}
void FocusCopy::OnPointerClick(engine::PointerEventData& e) {
  if (auto* h = FindHandler<engine::PointerClickHandler>(source.Get())) h->OnPointerClick(e);
}
void FocusCopy::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (auto* h = FindHandler<engine::InitializePotentialDragHandler>(source.Get())) h->OnInitializePotentialDrag(e);
}
void FocusCopy::OnBeginDrag(engine::PointerEventData& e) {
  if (auto* h = FindHandler<engine::BeginDragHandler>(source.Get())) h->OnBeginDrag(e);
}
void FocusCopy::OnDrag(engine::PointerEventData& e) {
  if (auto* h = FindHandler<engine::DragHandler>(source.Get())) h->OnDrag(e);
}
void FocusCopy::OnEndDrag(engine::PointerEventData& e) {
  if (auto* h = FindHandler<engine::EndDragHandler>(source.Get())) h->OnEndDrag(e);
}

}  // namespace drumfield

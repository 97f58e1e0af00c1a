/*
 * Builds the overlay's node tree once and hands its parts to the behaviour, which later shows,
 * moves and fills them. Siblings are made from back to front: dark panes, hot spot, element
 * copies, always-usable copies, hint box, hand, then the tap-anywhere quad, so moving a block of
 * code changes what covers what. The behaviour keeps weak references to the nodes, and the two
 * buttons call back into it through a weak reference of their own.
 */
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/tutorial/focus_shadow.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {

namespace {
// The same darkness as the hot spot's edge, so the two meet without a seam.
constexpr engine::Rgba kPaneColor{0, 0, 0, 0.75f};
constexpr engine::Vec2 kHintBoxSize{940, 270};
constexpr float kHintTextSize = 44;
constexpr engine::Vec2 kHandSize{150, 150};
constexpr int kPictureSize = 256;
// Hint box places, from the canvas centre.
constexpr engine::Vec2 kBottomPos{0, -560};
// With a centred pivot, a box 270 high at y -260 spans -395 to -125, so it stays below the canvas
// centre.
constexpr engine::Vec2 kMiddlePos{0, -260};
constexpr engine::Vec2 kTopPos{0, 600};
// The tap-anywhere line sits inside the hint box, along its bottom edge.
constexpr float kTapLabelBottom = 14;

// An empty node that serves only as a position; the hint box places are kept as nodes so they can
// be read like any other element.
engine::Node* Mark(engine::Node* parent, const char* name, engine::Vec2 at) {
  engine::Node* node = Widgets::MakeNode(name, parent);
  engine::RectTransform::Of(node)->anchoredPosition = at;
  return node;
}
}  // namespace

FocusShadow* FocusShadow::Build() {
  engine::Node* canvas = Widgets::MakeCanvas("FocusCanvas", kSortingOrder);
  engine::Node* root = Widgets::MakeNode("FocusShadow", canvas);
  engine::RectTransform::Of(root)->Stretch();
  // The behaviour is added before its parts exist, so its Awake must not count on them if it runs
  // inside AddBehaviour.
  auto* focus = root->AddBehaviour<FocusShadow>();

  engine::Node* shadow = Widgets::MakeNode("Shadow", root);
  engine::RectTransform::Of(shadow)->Stretch();
  focus->shadowGroup = shadow->AddBehaviour<engine::CanvasGroup>();
  // The order fixes the indices in `panes`: 0 left, 1 right, 2 bottom, 3 top. Code that picks a
  // pane by index depends on it.
  for (const char* name : {"PaneLeft", "PaneRight", "PaneBottom", "PaneTop"}) {
    auto* pane = Widgets::MakeQuad(shadow, name, kPaneColor);
    focus->panes.push_back(pane->rectTransform());
  }
  focus->shadow = shadow;
  shadow->SetActive(false);

  auto* hotSpot = Widgets::MakeQuad(root, "HotSpot", engine::Rgba::White());
  focus->holeSprite = UiSkin::Picture("UI/focus_hole", kPictureSize);
  focus->noHoleSprite = UiSkin::Picture("UI/focus_nohole", kPictureSize);
  hotSpot->sprite = focus->holeSprite;
  hotSpot->rectTransform()->sizeDelta = focus->hotSpotSize;
  // Weak, so a click arriving after the behaviour is destroyed does nothing instead of calling a
  // dead object.
  engine::Weak<FocusShadow> self = focus;
  hotSpot->node()->AddBehaviour<engine::Button>()->onClick.AddListener([self] {
    if (self) self->HotSpotClick();
  });
  focus->hotSpot = hotSpot;
  focus->images.push_back(hotSpot);
  hotSpot->node()->SetActive(false);

  engine::Node* copies = Widgets::MakeNode("CloneContainer", root);
  engine::RectTransform::Of(copies)->Stretch();
  focus->cloneContainer = copies;
  engine::Node* usable = Widgets::MakeNode("AlwaysUsable", root);
  engine::RectTransform::Of(usable)->Stretch();
  focus->usableContainer = usable;

  focus->bottomPos = Mark(root, "BottomPos", kBottomPos);
  focus->middlePos = Mark(root, "MiddlePos", kMiddlePos);
  focus->topPos = Mark(root, "TopPos", kTopPos);

  auto* box = Widgets::MakePanelFrame(root, "HintBox");
  // The box and its two labels ignore taps, so a tap on the hint reaches whatever lies beneath it.
  box->raycastTarget = false;
  box->rectTransform()->sizeDelta = kHintBoxSize;
  box->rectTransform()->anchoredPosition = kMiddlePos;
  auto* text = Widgets::MakeLabel(box->node(), "HintText", "", kHintTextSize);
  text->raycastTarget = false;
  text->bestFit = true;
  engine::RectTransform::Of(text->node())->Stretch(40, 60, 40, 24);
  focus->hintGroup = box->node();
  focus->hintText = text;
  box->node()->SetActive(false);

  // Above the copy, so the player sees what to tap even over the element.
  auto* hand = Widgets::MakePicture(root, "Hand", UiSkin::Picture("UI/hand", kPictureSize));
  auto* handRect = hand->rectTransform();
  handRect->sizeDelta = kHandSize;
  // The fingertip, at the top of the picture, is what points.
  handRect->pivot = {0.53f, 0.94f};
  focus->hand = hand->node();

  auto* anywhere = Widgets::MakeQuad(root, "ClickAnywhere", engine::Rgba::Clear());
  anywhere->rectTransform()->Stretch();
  anywhere->node()->AddBehaviour<engine::Button>()->onClick.AddListener([self] {
    if (self) self->InfoShowed();
  });
  // Under the hint box, so it travels with the text it belongs to.
  auto* tapLabel = Widgets::MakeLabel(box->node(), "ClickAnywhereText", kClickAnywhereKey, UiSkin::kSmallTextSize,
                                      UiSkin::kInk);
  tapLabel->raycastTarget = false;
  tapLabel->bold = true;
  engine::RectTransform::Of(tapLabel->node())->Place({0.5f, 0}, {0, kTapLabelBottom}, {kHintBoxSize.x, 48});
  focus->clickAnywhere = anywhere->node();
  focus->clickAnywhereText = tapLabel->node();
  // Clear but stretched over the whole canvas and made last, it would take taps meant for the hot
  // spot if it stayed active outside explanations.
  anywhere->node()->SetActive(false);
  return focus;
}

}  // namespace drumfield

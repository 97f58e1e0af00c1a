/*
 * Assembles UI pieces from engine nodes and behaviours, the larger builders calling the smaller
 * ones: MakeCloseButton goes through MakeIconButton, and MakePopup combines a quad, a label and a
 * close button. A builder adds behaviours to its node, links them to each other, and returns a
 * pointer the caller goes on configuring. No state is kept here between calls; the result lives in
 * the node tree, so a returned pointer is good only while its node exists. Placing the piece, and
 * often sizing it, is left to the caller.
 */
#include "src/ui/widgets/widgets.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/framework/text/localized_text.h"
#include "src/ui/widgets/sound_button.h"
#include "src/ui/widgets/toggle_switch.h"

namespace drumfield::Widgets {
namespace {

// The backdrop reaches this far past the screen so it still covers it while
// the popup grows in.
constexpr float kBackdropOverscan = 400;
constexpr float kTitleBarHeight = 130;
constexpr float kTitleBarInset = 90;
constexpr float kCloseButtonSize = 120;
constexpr float kWindowPadding = 56;
constexpr float kBackdropFade = 0.2f;
// The window animates from 0.05 to 0.05 + 0.25 = 0.3 seconds, and the title starts at 0.12, while
// the window is still growing.
constexpr float kWindowDelay = 0.05f;
constexpr float kWindowPop = 0.25f;
constexpr float kTitleDelay = 0.12f;
constexpr float kSliderKnobSize = 76;
constexpr float kToggleCheckInset = 10;

// Shared by MakeButton and AddButtonCaption so both captions sit alike. Stretch takes its margins
// as left, bottom, right, top: 18 below against 6 above moves the text's centre up by 6 units.
engine::Text* PlaceCaption(engine::Text* caption) {
  // A long translation shrinks to its button rather than spilling out.
  caption->bestFit = true;
  // The face of the button sits above its darker lip.
  engine::RectTransform::Of(caption->node())->Stretch(16, 18, 16, 6);
  return caption;
}

// Makes `node` a button lighting up `face`; a press plays the click and
// squeezes it.
engine::Button* AddPress(engine::Node* node, engine::Image* face) {
  auto* button = node->AddBehaviour<engine::Button>();
  button->targetGraphic = face;
  // shakeNode stays empty, so the press animates this same node, caption included.
  node->AddBehaviour<SoundButton>();
  return button;
}

}  // namespace

engine::Node* MakeNode(const std::string& name, engine::Node* parent) {
  engine::Node* node = engine::Node::Create(name, parent);
  node->layer = engine::Layers::UI;
  // The result is dropped on purpose: the call is what gives the node its RectTransform.
  engine::RectTransform::Of(node);
  return node;
}

engine::Node* MakeCanvas(const std::string& name, int sortingOrder) {
  engine::Node* node = engine::Node::Create(name);
  node->layer = engine::Layers::UI;
  engine::RectTransform::Of(node);
  auto* canvas = node->AddBehaviour<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->matchWidthOrHeight = kPortraitMatch;
  return node;
}

engine::Text* MakeLabel(engine::Node* parent, const std::string& name, const std::string& key, float size,
                        engine::Rgba color, engine::TextAnchor alignment) {
  engine::Node* node = MakeNode(name, parent);
  auto* text = node->AddBehaviour<engine::Text>();
  text->fontSize = size;
  text->color = color;
  text->alignment = alignment;
  text->raycastTarget = false;
  // Weight follows size: at 44 and above, such as kLabelSize (46), the text is bold, while
  // kSmallTextSize (32) stays regular.
  text->bold = size >= UiSkin::kButtonTextSize;
  // Without a key no LocalizedText is added, so nothing here rewrites text the caller sets.
  if (!key.empty()) {
    auto* localized = node->AddBehaviour<LocalizedText>();
    localized->key = key;
    // Needs the key set on the line above, since that is what it looks up.
    localized->Refresh();
  }
  return text;
}

engine::Image* MakeQuad(engine::Node* parent, const std::string& name, engine::Rgba color) {
  auto* image = MakeNode(name, parent)->AddBehaviour<engine::Image>();
  image->color = color;
  return image;
}

engine::Node* MakeLayoutItem(const std::string& name, engine::Node* parent, engine::Vec2 size) {
  engine::Node* node = MakeNode(name, parent);
  engine::RectTransform::Of(node)->sizeDelta = size;
  auto* element = node->AddBehaviour<engine::LayoutElement>();
  // sizeDelta takes a zero width as it is, but the layout request is left at its default. The
  // height has no such exception: zero is passed on as a real request.
  if (size.x > 0) element->preferredWidth = size.x;
  element->preferredHeight = size.y;
  return node;
}

engine::Image* MakePicture(engine::Node* parent, const std::string& name, engine::SpritePtr sprite, engine::Rgba tint) {
  engine::Image* image = MakeQuad(parent, name, tint);
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

engine::Image* MakePanelFrame(engine::Node* parent, const std::string& name) {
  auto* image = MakeNode(name, parent)->AddBehaviour<engine::Image>();
  image->sprite = UiSkin::PanelFrame();
  image->type = engine::Image::Type::Sliced;
  return image;
}

engine::Button* MakeButton(engine::Node* parent, const std::string& name, const std::string& key,
                           UiSkin::ButtonColor color) {
  engine::Node* node = MakeNode(name, parent);
  auto* image = node->AddBehaviour<engine::Image>();
  image->sprite = UiSkin::Button(color);
  image->type = engine::Image::Type::Sliced;
  auto* button = AddPress(node, image);
  if (!key.empty()) PlaceCaption(MakeLabel(node, "Caption", key, UiSkin::kButtonTextSize, UiSkin::kLightText));
  return button;
}

engine::Text* AddButtonCaption(engine::Button* button) {
  // The empty key keeps translation off the label. Calling this on a button made with a key would
  // add a second "Caption" over the first.
  return PlaceCaption(MakeLabel(button->node(), "Caption", "", UiSkin::kButtonTextSize, UiSkin::kLightText));
}

engine::Button* MakeBottomButton(engine::Node* parent, const std::string& name, const std::string& key,
                                 UiSkin::ButtonColor color, engine::Vec2 position, engine::Vec2 size) {
  auto* button = MakeButton(parent, name, key, color);
  // The anchor is the middle of the parent's bottom edge, so a position of {0, 40} leaves the
  // button centred with a gap of 40 below it.
  engine::RectTransform::Of(button->node())->Place({0.5f, 0}, position, size);
  return button;
}

engine::Button* MakeIconButton(engine::Node* parent, const std::string& name, engine::SpritePtr icon) {
  engine::Node* node = MakeNode(name, parent);
  auto* image = node->AddBehaviour<engine::Image>();
  image->sprite = std::move(icon);
  image->preserveAspect = true;
  return AddPress(node, image);
}

engine::Button* MakeCloseButton(engine::Node* parent) {
  auto* button = MakeIconButton(parent, "Close", UiSkin::CloseIcon());
  // MakeIconButton sets no size, so this one holds until the caller places the button, as
  // MakePopup does.
  engine::RectTransform::Of(button->node())->sizeDelta = {kCloseButtonSize, kCloseButtonSize};
  return button;
}

engine::Slider* MakeSlider(engine::Node* parent, const std::string& name) {
  engine::Node* node = MakeNode(name, parent);
  auto* background = node->AddBehaviour<engine::Image>();
  background->sprite = UiSkin::BarBackground();
  background->type = engine::Image::Type::Sliced;

  engine::Node* fillArea = MakeNode("Fill Area", node);
  engine::RectTransform::Of(fillArea)->Stretch(6, 6, 6, 6);
  engine::Node* fill = MakeNode("Fill", fillArea);
  auto* fillImage = fill->AddBehaviour<engine::Image>();
  fillImage->sprite = UiSkin::BarFill();
  fillImage->type = engine::Image::Type::Sliced;
  // Touches pass through the fill to the bar behind it.
  fillImage->raycastTarget = false;
  // The slider sizes the fill through its anchors alone.
  engine::RectTransform::Of(fill)->sizeDelta = {0, 0};

  engine::Node* handleArea = MakeNode("Handle Slide Area", node);
  // Half a knob is kept free at both ends, so the knob's centre stops 38 units short and its edge
  // meets the end of the bar. A slider 400 wide leaves 400 - 76 = 324 units of travel.
  engine::RectTransform::Of(handleArea)->Stretch(kSliderKnobSize / 2, 0, kSliderKnobSize / 2, 0);
  engine::Node* handle = MakeNode("Handle", handleArea);
  auto* handleRect = engine::RectTransform::Of(handle);
  handleRect->sizeDelta = {kSliderKnobSize, kSliderKnobSize};
  auto* knob = handle->AddBehaviour<engine::Image>();
  knob->sprite = UiSkin::Knob();
  knob->preserveAspect = true;

  auto* slider = node->AddBehaviour<engine::Slider>();
  slider->fillRect = engine::RectTransform::Of(fill);
  slider->handleRect = handleRect;
  slider->targetGraphic = knob;
  return slider;
}

ToggleSwitch* MakeToggle(engine::Node* parent, const std::string& name) {
  engine::Node* node = MakeNode(name, parent);
  auto* frame = node->AddBehaviour<engine::Image>();
  frame->sprite = UiSkin::BarBackground();
  frame->type = engine::Image::Type::Sliced;
  // The button has to be on the node before ToggleSwitch is added: ToggleSwitch::Awake looks for
  // it once, and without it a press would never flip the switch.
  AddPress(node, frame);
  engine::Node* check = MakeNode("Checkmark", node);
  engine::RectTransform::Of(check)->Stretch(kToggleCheckInset, kToggleCheckInset, kToggleCheckInset, kToggleCheckInset);
  auto* mark = check->AddBehaviour<engine::Image>();
  mark->sprite = UiSkin::CheckIcon();
  mark->preserveAspect = true;
  mark->raycastTarget = false;
  auto* toggle = node->AddBehaviour<ToggleSwitch>();
  toggle->checkmark = check;
  // Awake may already have run without a checkmark to act on, so the mark is hidden here once it
  // is linked. The quiet setter is used because this is setup, not a change.
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

engine::Node* MakeScrollList(engine::Node* parent, const std::string& name, float spacing) {
  engine::Node* node = MakeNode(name, parent);
  // The list catches drags on its empty parts too.
  auto* hitArea = node->AddBehaviour<engine::Image>();
  // Alpha 0 hides the image, while raycastTarget is left alone, unlike in MakePicture, so it can
  // still be hit.
  hitArea->color = {1, 1, 1, 0};
  node->AddBehaviour<engine::RectMask>();
  engine::Node* content = MakeNode("Content", node);
  auto* contentRect = engine::RectTransform::Of(content);
  // Anchored along the parent's top edge with the pivot at its own top: the width follows the
  // list, and added height extends downwards.
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->pivot = {0.5f, 1};
  contentRect->sizeDelta = {0, 0};
  auto* column = content->AddBehaviour<engine::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childControlWidth = true;
  column->childControlHeight = true;
  // Rows are widened to the column, which is what lets MakeLayoutItem leave its width at zero.
  // Heights are not expanded, so a short list keeps its rows at their preferred height.
  column->childForceExpandWidth = true;
  column->childForceExpandHeight = false;
  content->AddBehaviour<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = node->AddBehaviour<engine::ScrollRect>();
  scroll->content = contentRect;
  scroll->horizontal = false;
  // The caller gets the inner node for adding rows. To place or size the list itself, use this
  // node's parent.
  return content;
}

PopupParts MakePopup(engine::Node* canvas, const std::string& name, const std::string& titleKey, engine::Vec2 size) {
  // Plain pointers into the tree under canvas; they own nothing.
  PopupParts parts;
  engine::Node* root = MakeNode(name, canvas);
  // Built hidden: behaviours below wake when the popup first opens.
  root->SetActive(false);
  engine::RectTransform::Of(root)->Stretch();

  auto* backdrop = MakeQuad(root, "Backdrop", UiSkin::kBackdrop);
  engine::RectTransform::Of(backdrop->node())
      ->Stretch(-kBackdropOverscan, -kBackdropOverscan, -kBackdropOverscan, -kBackdropOverscan);
  auto* backdropFade = backdrop->node()->AddBehaviour<engine::PanelElement>();
  backdropFade->duration = kBackdropFade;

  engine::Node* window = MakeNode("Window", root);
  engine::RectTransform::Of(window)->sizeDelta = size;
  auto* frame = window->AddBehaviour<engine::Image>();
  frame->sprite = UiSkin::PopupFrame();
  frame->type = engine::Image::Type::Sliced;
  auto* pop = window->AddBehaviour<engine::PanelElement>();
  pop->delay = kWindowDelay;
  pop->duration = kWindowPop;

  engine::Node* titleBar = MakeNode("TitleBar", window);
  // Hangs from the window's top edge, raised by 130 * 0.35 = 45.5 units, so the ribbon sticks out
  // above the frame. A window 900 wide gets a ribbon of 900 - 2 * 90 = 720; a window of 180 or
  // less would leave it no width.
  engine::RectTransform::Of(titleBar)->Place({0.5f, 1}, {0, kTitleBarHeight * 0.35f},
                                             {size.x - 2 * kTitleBarInset, kTitleBarHeight});
  auto* ribbon = titleBar->AddBehaviour<engine::Image>();
  ribbon->sprite = UiSkin::Button(UiSkin::ButtonColor::Yellow);
  ribbon->type = engine::Image::Type::Sliced;
  auto* drop = titleBar->AddBehaviour<engine::PanelElement>();
  drop->animation = engine::PanelAnimation::FadeScale;
  drop->delay = kTitleDelay;
  auto* title = MakeLabel(titleBar, "Title", titleKey, UiSkin::kTitleSize, UiSkin::kOutline);
  // A long title shrinks to its ribbon.
  title->bestFit = true;
  engine::RectTransform::Of(title->node())->Stretch(20, 20, 20, 8);

  engine::Node* content = MakeNode("Content", window);
  // The top margin is 56 + 130 * 0.6 = 134 units. The ribbon reaches 130 - 45.5 = 84.5 down into
  // the window, so content starts 49.5 below it.
  engine::RectTransform::Of(content)->Stretch(kWindowPadding, kWindowPadding, kWindowPadding,
                                              kWindowPadding + kTitleBarHeight * 0.6f);

  parts.close = MakeCloseButton(window);
  // Sits 120 * 0.2 = 24 units in from the window's top right corner.
  engine::RectTransform::Of(parts.close->node())
      ->Place({1, 1}, {-kCloseButtonSize * 0.2f, -kCloseButtonSize * 0.2f}, {kCloseButtonSize, kCloseButtonSize});

  parts.panel = root->AddBehaviour<engine::Panel>();
  parts.panel->kind = engine::Panel::Kind::Popup;
  // The root does not animate as a whole; the PanelElements on the backdrop, window and title bar
  // each run their own part.
  parts.panel->animation = engine::PanelAnimation::None;
  parts.panel->HideImmediately();
  parts.window = window;
  parts.content = content;
  return parts;
}

}  // namespace drumfield::Widgets

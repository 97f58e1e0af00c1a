#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ui/widgets/ui_skin.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace drumfield {

class ToggleSwitch;

// The building blocks every screen is made of, in the game's look. Each
// builder makes a node under `parent`; place it with its RectTransform.
namespace Widgets {

// A bare UI node (a RectTransform on the UI layer).
engine::Node* MakeNode(const std::string& name, engine::Node* parent);
// Screens are laid out for the full width of a portrait phone: a taller
// phone (9:16 up to 9:21) gets a taller canvas, never a narrower one, so
// nothing placed from the edges leaves the screen or runs into its neighbour.
inline constexpr float kPortraitMatch = 0;
// A screen-space canvas on its own top node, scaled to match the window's width.
engine::Node* MakeCanvas(const std::string& name, int sortingOrder = 0);
// A text; with a `key` it is translated and follows language switches.
engine::Text* MakeLabel(engine::Node* parent, const std::string& name, const std::string& key, float size,
                        engine::Rgba color = UiSkin::kInk, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// An entry of a layout group (a list row, a shop tile) of `size`, which it
// also asks the layout for; a zero width leaves the width to the layout.
engine::Node* MakeLayoutItem(const std::string& name, engine::Node* parent, engine::Vec2 size);
// A solid colour rectangle.
engine::Image* MakeQuad(engine::Node* parent, const std::string& name, engine::Rgba color);
// A picture that keeps its proportions and lets touches through to what is under it.
engine::Image* MakePicture(engine::Node* parent, const std::string& name, engine::SpritePtr sprite,
                           engine::Rgba tint = engine::Rgba::White());
// A parchment panel frame.
engine::Image* MakePanelFrame(engine::Node* parent, const std::string& name);
// A framed button with a translated caption (none when `key` is empty); a
// press plays the click and squeezes the button.
engine::Button* MakeButton(engine::Node* parent, const std::string& name, const std::string& key,
                           UiSkin::ButtonColor color = UiSkin::ButtonColor::Green);
// A MakeButton of `size` standing on the bottom edge of `parent`: its
// centre `position.x` from the middle, its bottom `position.y` above the edge.
engine::Button* MakeBottomButton(engine::Node* parent, const std::string& name, const std::string& key,
                                 UiSkin::ButtonColor color, engine::Vec2 position, engine::Vec2 size);
// A caption the owner writes itself (a price beside the word, say), placed
// on a button made without a key as MakeButton places its own.
engine::Text* AddButtonCaption(engine::Button* button);
// A round button showing one picture.
engine::Button* MakeIconButton(engine::Node* parent, const std::string& name, engine::SpritePtr icon);
// The red round close button, named "Close".
engine::Button* MakeCloseButton(engine::Node* parent);
// A horizontal 0..1 slider: bar, green fill, knob.
engine::Slider* MakeSlider(engine::Node* parent, const std::string& name);
// An on/off switch with a check mark.
ToggleSwitch* MakeToggle(engine::Node* parent, const std::string& name);
// A vertically scrolling list clipped to its rectangle; returns the content
// node children go under (a column that grows with them).
engine::Node* MakeScrollList(engine::Node* parent, const std::string& name, float spacing = 16);

// A popup: a dark backdrop over the whole screen and a framed window of
// `size` with a title bar and a close button (the caller gives it its action).
// The popup starts hidden; the popup manager shows it. The window node is
// called "Window"; put the content under `Content`.
struct PopupParts {
  engine::Panel* panel = nullptr;
  engine::Node* window = nullptr;
  engine::Node* content = nullptr;
  engine::Button* close = nullptr;
};
PopupParts MakePopup(engine::Node* canvas, const std::string& name, const std::string& titleKey, engine::Vec2 size);

}  // namespace Widgets

}  // namespace drumfield

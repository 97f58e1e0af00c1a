#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {
class Node;
}  // namespace engine

// The building blocks the gallery's sections are made of.
namespace engine::gallery {

// A bare UI node (a RectTransform on the UI layer).
Node* UiNode(const std::string& name, Node* parent);
// Gives `n` a preferred height in its layout group.
LayoutElement* Height(Node* n, float h);
Text* AddText(Node* n, const std::string& text, float size, TextAnchor align = TextAnchor::MiddleLeft);
// A text node stretched over its parent.
Node* Label(Node* parent, const std::string& name, const std::string& text, float size, TextAnchor align);
Button* MakeButton(Node* parent, const std::string& name, const std::string& label, Rgba color);
// A faint frame with a filled image inside it.
Image* MakeFilled(Node* parent, const std::string& name, Image::FillMethod method, float amount, SpritePtr sprite,
                  Rgba color);

}  // namespace engine::gallery

/*
 * Small factories that the sections call to build their widgets. They rest on UiNode, which sets
 * the layer the event system demands before it hit-tests a graphic. Several return the behaviour a
 * caller may want to adjust, such as the button or the filled image, instead of the node.
 */
#include "engine/ui/gallery/gallery_blocks.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/gallery/gallery_art.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::gallery {

Node* UiNode(const std::string& name, Node* parent) {
  Node* n = Node::Create(name, parent);
  n->layer = Layers::UI;
  // Called for its effect, not its result: it gives the node its RectTransform.
  RectTransform::Of(n);
  return n;
}

LayoutElement* Height(Node* n, float h) {
  auto* e = n->AddBehaviour<LayoutElement>();
  e->preferredHeight = h;
  return e;
}

Text* AddText(Node* n, const std::string& text, float size, TextAnchor align) {
  auto* t = n->AddBehaviour<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->alignment = align;
  // Text lets the pointer through, so a press on a button's label reaches the image behind it.
  t->raycastTarget = false;
  return t;
}

Node* Label(Node* parent, const std::string& name, const std::string& text, float size, TextAnchor align) {
  Node* n = UiNode(name, parent);
  RectTransform::Of(n)->Stretch();
  AddText(n, text, size, align);
  return n;
}

Button* MakeButton(Node* parent, const std::string& name, const std::string& label, Rgba color) {
  Node* n = UiNode(name, parent);
  auto* image = n->AddBehaviour<Image>();
  image->sprite = Skin();
  image->type = Image::Type::Sliced;
  image->color = color;
  auto* e = n->AddBehaviour<LayoutElement>();
  e->preferredWidth = 300;
  auto* button = n->AddBehaviour<Button>();
  Label(n, name + " Label", "<b>" + label + "</b>", 44, TextAnchor::MiddleCenter);
  return button;
}

// Returns the inner image, so a caller can go on changing its fillAmount, as GalleryMotion does
// with the radial one. The preferred width sits on the outer node, since that is the one the row
// lays out.
Image* MakeFilled(Node* parent, const std::string& name, Image::FillMethod method, float amount, SpritePtr sprite,
                  Rgba color) {
  Node* n = UiNode(name, parent);
  auto* back = n->AddBehaviour<Image>();
  back->color = {1, 1, 1, 0.12f};
  back->raycastTarget = false;
  n->AddBehaviour<LayoutElement>()->preferredWidth = 150;
  Node* f = UiNode(name + " Fill", n);
  // The inset leaves the frame visible all round: a frame of 150 by 150 holds a fill of 130 by
  // 130.
  RectTransform::Of(f)->Stretch(10, 10, 10, 10);
  auto* fill = f->AddBehaviour<Image>();
  fill->sprite = std::move(sprite);
  fill->color = color;
  fill->type = Image::Type::Filled;
  fill->fillMethod = method;
  fill->fillAmount = amount;
  return fill;
}

}  // namespace engine::gallery

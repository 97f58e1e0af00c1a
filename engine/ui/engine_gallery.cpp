#include "engine/ui/engine_gallery.h"

#include <cmath>
#include <map>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// ---- Pictures drawn in code, so the gallery needs no asset files. ----

Texture::Pixel Px(Rgba c) {
  auto b = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Fills pixels for which `inside` gives a coverage above 0, with an outline
// where the coverage is between `edge` and 1.
template <class Shape>
TexturePtr Paint(int w, int h, const std::string& name, Shape shape) {
  auto t = std::make_shared<Texture>(w, h, name);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgba c = shape(float(x) + 0.5f, float(y) + 0.5f);
      if (c.a > 0) t->SetPixel(x, y, Px(c));
    }
  }
  return t;
}

SpritePtr Coin() {
  static SpritePtr s = Sprite::FromTexture(Paint(64, 64, "gallery-coin", [](float x, float y) {
    float d = std::hypot(x - 32, y - 32);
    if (d > 30) return Rgba::Clear();
    if (d > 25) return Rgba{0.62f, 0.42f, 0.05f, 1};
    float shine = (y < 26 && x < 30) ? 0.12f : 0;
    return Rgba{1.0f, 0.80f + shine, 0.20f + shine, 1};
  }), "coin");
  return s;
}

SpritePtr Skin() {
  // A rounded panel with a darker rim; the 16-pixel corners stay sharp when sliced.
  static SpritePtr s = [] {
    auto sprite = Sprite::FromTexture(Paint(48, 48, "gallery-skin", [](float x, float y) {
      float dx = std::max(0.0f, std::abs(x - 24) - 10), dy = std::max(0.0f, std::abs(y - 24) - 10);
      float d = std::hypot(dx, dy);
      if (d > 13.5f) return Rgba::Clear();
      if (d > 10.5f) return Rgba{0.10f, 0.16f, 0.35f, 1};
      return Rgba{1, 1, 1, 1};
    }), "skin");
    sprite->border = {16, 16, 16, 16};
    return sprite;
  }();
  return s;
}

// Four frames of a turning gem.
SpritePtr GemFrame(int frame) {
  static std::map<int, SpritePtr> frames;
  auto& s = frames[frame];
  if (!s) {
    float widths[4] = {1.0f, 0.7f, 0.35f, 0.7f};
    float half = 26 * widths[frame % 4];
    s = Sprite::FromTexture(Paint(64, 64, "gallery-gem-" + std::to_string(frame), [half](float x, float y) {
      float dx = std::abs(x - 32) / std::max(half, 1.0f), dy = std::abs(y - 32) / 28;
      if (dx + dy > 1) return Rgba::Clear();
      if (dx + dy > 0.85f) return Rgba{0.05f, 0.25f, 0.45f, 1};
      return x < 32 ? Rgba{0.35f, 0.85f, 1.0f, 1} : Rgba{0.15f, 0.6f, 0.95f, 1};
    }));
  }
  return s;
}

SpritePtr Walker(Rgba body) {
  return Sprite::FromTexture(Paint(48, 64, "gallery-walker", [body](float x, float y) {
    float head = std::hypot(x - 24, y - 14);
    if (head < 10) return head > 8 ? Rgba{0.1f, 0.1f, 0.15f, 1} : Rgba{1.0f, 0.85f, 0.7f, 1};
    if (y > 24 && y < 60 && std::abs(x - 24) < 14 - (y - 24) * 0.1f) {
      return std::abs(x - 24) > 11 - (y - 24) * 0.1f ? Rgba{0.1f, 0.1f, 0.15f, 1} : body;
    }
    return Rgba::Clear();
  }), "walker", 100, {0.5f, 0});
}

// World height the walkers stand on, below the interface.
constexpr float kWalkerGround = -4.75f;

// ---- Building blocks. ----

Node* UiNode(const std::string& name, Node* parent) {
  Node* n = Node::Create(name, parent);
  n->layer = Layers::UI;
  RectTransform::Of(n);
  return n;
}

LayoutElement* Height(Node* n, float h) {
  auto* e = n->AddBehaviour<LayoutElement>();
  e->preferredHeight = h;
  return e;
}

Text* AddText(Node* n, const std::string& text, float size, TextAnchor align = TextAnchor::MiddleLeft) {
  auto* t = n->AddBehaviour<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->alignment = align;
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

Image* MakeFilled(Node* parent, const std::string& name, Image::FillMethod method, float amount, SpritePtr sprite,
                  Rgba color) {
  Node* n = UiNode(name, parent);
  auto* back = n->AddBehaviour<Image>();
  back->color = {1, 1, 1, 0.12f};
  back->raycastTarget = false;
  n->AddBehaviour<LayoutElement>()->preferredWidth = 150;
  Node* f = UiNode(name + " Fill", n);
  RectTransform::Of(f)->Stretch(10, 10, 10, 10);
  auto* fill = f->AddBehaviour<Image>();
  fill->sprite = std::move(sprite);
  fill->color = color;
  fill->type = Image::Type::Filled;
  fill->fillMethod = method;
  fill->fillAmount = amount;
  return fill;
}

// Animates the gallery: frames of the gem, the radial fill, walkers bobbing.
class GalleryMotion : public Behaviour {
 public:
  std::vector<Weak<Image>> gems;
  Weak<Image> radial;
  std::vector<Weak<Node>> walkers;

  void Update() override {
    float t = Time::time();
    int frame = int(t * 8);
    for (size_t i = 0; i < gems.size(); ++i) {
      if (Image* g = gems[i].Get()) g->sprite = GemFrame(frame + int(i));
    }
    if (Image* r = radial.Get()) r->fillAmount = 0.25f + 0.5f * (0.5f + 0.5f * std::sin(t * 2));
    for (size_t i = 0; i < walkers.size(); ++i) {
      if (Node* w = walkers[i].Get()) {
        float phase = t * 6 + float(i) * 1.7f;
        w->transform.localPosition.y = kWalkerGround + std::abs(std::sin(phase)) * 0.25f;
        w->transform.localRotationZ = std::sin(phase) * 6;
      }
    }
  }
};

void BuildGallery(Scene&) {
  Node* cameraNode = Node::Create("Main Camera");
  cameraNode->AddBehaviour<Camera>()->backgroundColor = {0.12f, 0.14f, 0.22f, 1};

  Node* canvasNode = Node::Create("Gallery Canvas");
  canvasNode->AddBehaviour<Canvas>();
  auto* motion = canvasNode->AddBehaviour<GalleryMotion>();

  Node* column = UiNode("Column", canvasNode);
  auto* columnRt = RectTransform::Of(column);
  columnRt->Stretch(0, 420, 0, 0);
  auto* v = column->AddBehaviour<VerticalLayoutGroup>();
  v->padding = {40, 40, 40, 20};
  v->spacing = 22;
  v->childControlWidth = true;
  v->childControlHeight = true;
  v->childForceExpandHeight = false;

  Height(Label(column, "Title", "<b><size=72>Engine gallery</size></b>", 60, TextAnchor::MiddleCenter), 90);
  Height(Label(column, "Greeting", "Hello, world!  <color=#ffcc33>Привет, мир!</color>", 56, TextAnchor::MiddleCenter), 72);
  Height(Label(column, "Rich",
               "Gold <sprite name=coin> <b>1 250</b>, <color=#66ddff>cyan</color>, <color=#ff668880>faded</color>, "
               "<size=30>small</size> <size=150%>big</size>",
               42, TextAnchor::MiddleCenter),
         70);
  Node* para = Label(column, "Paragraph",
                     "Съешь же ещё этих мягких французских булок, да выпей чаю. "
                     "The quick brown fox jumps over the lazy dog.",
                     36, TextAnchor::UpperLeft);
  (void)para;  // its height follows the wrapped text

  // Buttons.
  Node* buttons = UiNode("Buttons", column);
  Height(buttons, 110);
  auto* h = buttons->AddBehaviour<HorizontalLayoutGroup>();
  h->spacing = 24;
  h->childControlWidth = true;
  h->childControlHeight = true;
  h->childAlignment = TextAnchor::MiddleCenter;
  MakeButton(buttons, "Play Button", "Play", {0.25f, 0.55f, 1.0f, 1});
  MakeButton(buttons, "Shop Button", "Магазин", {0.95f, 0.55f, 0.2f, 1});
  Button* off = MakeButton(buttons, "Locked Button", "Locked", {0.4f, 0.8f, 0.4f, 1});
  off->interactable = false;
  off->node()->GetBehaviour<Image>()->grayscale = true;

  // Slider.
  Node* sliderNode = UiNode("Volume Slider", column);
  Height(sliderNode, 64);
  Node* track = UiNode("Background", sliderNode);
  RectTransform::Of(track)->SetAnchors({0, 0.3f}, {1, 0.7f});
  RectTransform::Of(track)->sizeDelta = {0, 0};
  auto* trackImage = track->AddBehaviour<Image>();
  trackImage->sprite = Skin();
  trackImage->type = Image::Type::Sliced;
  trackImage->color = {0.2f, 0.22f, 0.3f, 1};
  Node* fillArea = UiNode("Fill Area", sliderNode);
  RectTransform::Of(fillArea)->Stretch(0, 20, 0, 20);
  Node* fill = UiNode("Fill", fillArea);
  RectTransform::Of(fill)->sizeDelta = {0, 0};
  auto* fillImage = fill->AddBehaviour<Image>();
  fillImage->color = {0.3f, 0.85f, 0.45f, 1};
  Node* handleArea = UiNode("Handle Slide Area", sliderNode);
  RectTransform::Of(handleArea)->Stretch(30, 0, 30, 0);
  Node* handle = UiNode("Handle", handleArea);
  RectTransform::Of(handle)->sizeDelta = {64, 0};
  auto* handleImage = handle->AddBehaviour<Image>();
  handleImage->sprite = Coin();
  auto* slider = sliderNode->AddBehaviour<Slider>();
  slider->fillRect = RectTransform::Of(fill);
  slider->handleRect = RectTransform::Of(handle);
  slider->targetGraphic = handleImage;
  slider->SetValueWithoutNotify(0.6f);

  // Filled images, a grayscale icon and animated gems.
  Node* fills = UiNode("Fills", column);
  Height(fills, 150);
  auto* fh = fills->AddBehaviour<HorizontalLayoutGroup>();
  fh->spacing = 20;
  fh->childControlWidth = true;
  fh->childControlHeight = true;
  fh->childForceExpandWidth = false;
  MakeFilled(fills, "Horizontal Fill", Image::FillMethod::Horizontal, 0.7f, nullptr, {0.95f, 0.35f, 0.35f, 1});
  MakeFilled(fills, "Vertical Fill", Image::FillMethod::Vertical, 0.45f, nullptr, {0.35f, 0.6f, 1, 1});
  motion->radial = MakeFilled(fills, "Radial Fill", Image::FillMethod::Radial360, 0.65f, Coin(), Rgba::White());
  for (int i = 0; i < 3; ++i) {
    Node* gem = UiNode("Gem " + std::to_string(i), fills);
    gem->AddBehaviour<LayoutElement>()->preferredWidth = 130;
    auto* img = gem->AddBehaviour<Image>();
    img->sprite = GemFrame(i);
    img->preserveAspect = true;
    img->grayscale = i == 2;
    motion->gems.push_back(img);
  }

  // A grid of tiles.
  Node* grid = UiNode("Grid", column);
  Height(grid, 200);
  auto* g = grid->AddBehaviour<GridLayoutGroup>();
  g->cellSize = {110, 90};
  g->spacing = {16, 16};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 8;
  g->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 16; ++i) {
    Node* tile = UiNode("Tile " + std::to_string(i), grid);
    auto* img = tile->AddBehaviour<Image>();
    img->sprite = Skin();
    img->type = Image::Type::Sliced;
    float hue = float(i) / 16;
    img->color = {0.5f + 0.5f * std::sin(hue * 6.28f), 0.5f + 0.5f * std::sin(hue * 6.28f + 2.1f),
                  0.5f + 0.5f * std::sin(hue * 6.28f + 4.2f), 1};
    img->grayscale = i % 5 == 4;
    Label(tile, "Tile Label", std::to_string(i + 1), 34, TextAnchor::MiddleCenter);
  }

  // A scrolling list, clipped to its frame.
  Node* scroll = UiNode("Scroll List", column);
  Height(scroll, 300);
  auto* frame = scroll->AddBehaviour<Image>();
  frame->color = {0, 0, 0, 0.35f};
  scroll->AddBehaviour<RectMask>();
  Node* content = UiNode("Content", scroll);
  auto* contentRt = RectTransform::Of(content);
  contentRt->SetAnchors({0, 1}, {1, 1});
  contentRt->pivot = {0.5f, 1};
  contentRt->sizeDelta = {0, 0};
  auto* list = content->AddBehaviour<VerticalLayoutGroup>();
  list->padding = {16, 16, 16, 16};
  list->spacing = 10;
  list->childControlWidth = true;
  list->childControlHeight = true;
  list->childForceExpandHeight = false;
  content->AddBehaviour<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 12; ++i) {
    Node* item = UiNode("Item " + std::to_string(i + 1), content);
    Height(item, 64);
    auto* img = item->AddBehaviour<Image>();
    img->color = i % 2 ? Rgba{1, 1, 1, 0.10f} : Rgba{1, 1, 1, 0.18f};
    Label(item, "Item Label", "  <sprite name=coin> Item " + std::to_string(i + 1) + " — строка списка", 36,
          TextAnchor::MiddleLeft);
  }
  auto* scrollRect = scroll->AddBehaviour<ScrollRect>();
  scrollRect->content = contentRt;
  scrollRect->horizontal = false;
  canvasNode->GetBehaviour<Canvas>()->UpdateLayout();
  scrollRect->SetVerticalNormalizedPosition(0.5f);

  // A popup that animates in.
  Node* popup = UiNode("Toast Popup", canvasNode);
  RectTransform::Of(popup)->Place({0.5f, 0}, {0, 330}, {760, 130});
  auto* popupImage = popup->AddBehaviour<Image>();
  popupImage->sprite = Skin();
  popupImage->type = Image::Type::Sliced;
  popupImage->color = {0.16f, 0.2f, 0.35f, 0.95f};
  Label(popup, "Toast Text", "<sprite name=coin> <b>+100</b> золота — reward!", 44, TextAnchor::MiddleCenter);
  auto* panel = popup->AddBehaviour<Panel>();
  panel->kind = Panel::Kind::Popup;
  panel->animation = PanelAnimation::SlideLeft;
  panel->showDuration = 0.5f;
  panel->HideImmediately();
  panel->Show();

  // Sprites in the world under the interface.
  Rgba bodies[3] = {{0.25f, 0.5f, 1, 1}, {0.9f, 0.3f, 0.3f, 1}, {0.4f, 0.8f, 0.4f, 1}};
  for (int i = 0; i < 3; ++i) {
    Node* w = Node::Create("Walker " + std::to_string(i));
    w->transform.localPosition = {float(i - 1) * 1.6f, kWalkerGround, 0};
    w->transform.localScale = {1.6f, 1.6f, 1};
    if (i == 2) w->transform.localScale.x = -1.6f;  // mirrored
    auto* sr = w->AddBehaviour<SpriteRenderer>();
    sr->sprite = Walker(bodies[i]);
    motion->walkers.push_back(w);
  }
}

}  // namespace

void RegisterEngineGallery() {
  SceneManager::Register("Scenes/engine-gallery", BuildGallery);
  // The gallery's own icon answers before whatever resolver is installed.
  Text::SpriteResolver previous = Text::spriteResolver();
  Text::SetSpriteResolver([previous](const std::string& name) -> SpritePtr {
    if (name == "coin") return Coin();
    return previous ? previous(name) : nullptr;
  });
}

}  // namespace engine

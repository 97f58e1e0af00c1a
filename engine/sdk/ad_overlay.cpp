#include "engine/sdk/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The overlay on screen in the running game.
struct OverlayState {
  Weak<AdOverlay> current;
};
Weak<AdOverlay>& CurrentOverlay() { return Runtime::Current().Get<OverlayState>().current; }

// Colours of the house card, from the game's interface palette.
constexpr Rgba kBackdrop{0.05f, 0.04f, 0.08f, 1};
constexpr Rgba kParchment{1.0f, 0.965f, 0.878f, 1};
constexpr Rgba kInk{0.169f, 0.129f, 0.208f, 1};
constexpr Rgba kGold{0.961f, 0.773f, 0.259f, 1};
constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kDimmed{1, 1, 1, 0.45f};

constexpr Vec2 kCardSize{940, 1420};
constexpr float kPictureTop = 56;
constexpr float kPictureInset = 56;
constexpr float kPictureHeight = 680;
constexpr Vec2 kCloseSize{120, 120};
// Room for the word in every language ("Ad", "Реклама").
constexpr float kBadgeWidth = 190;
// Above the card: the countdown and the close button, then the progress bar.
constexpr float kTopRowGap = 110;
constexpr float kBarGap = 34;

Node* UiNode(const std::string& name, Node* parent) {
  Node* n = Node::Create(name, parent);
  n->layer = Layers::UI;
  RectTransform::Of(n);
  return n;
}

// A picture of the game sliced so its rounded rim keeps its shape.
SpritePtr Sliced(const std::string& path, Int2 size, SpriteBorder border) {
  TexturePtr texture = AssetStore::LoadTexture(path, size);
  if (!texture) return nullptr;
  auto sprite = Sprite::FromTexture(texture, path);
  sprite->border = border;
  return sprite;
}

Image* AddImage(Node* n, SpritePtr sprite, Rgba color, bool raycast = false) {
  auto* image = n->AddBehaviour<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = raycast;
  return image;
}

Text* AddLabel(Node* parent, const std::string& name, const std::string& text, float size, Rgba color,
               TextAnchor align = TextAnchor::MiddleCenter) {
  Node* n = UiNode(name, parent);
  RectTransform::Of(n)->Stretch();
  auto* t = n->AddBehaviour<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->raycastTarget = false;
  return t;
}

std::string Formatted(const std::string& format, int seconds) {
  std::string text = format;
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
  return text;
}

}  // namespace

AdOverlay* AdOverlay::Open(bool rewarded, const AdHouseCard& card, std::function<void()> onEarned,
                           std::function<void()> onClosed) {
  // One advertisement at a time: a second one replaces the first, which is closed.
  if (AdOverlay* open = Current()) open->Close();
  // Lives in the persistent scene, so a scene change under it keeps it up.
  Node* node = Node::Create(kNodeName, SceneManager::PersistentScene()->root());
  node->layer = Layers::UI;
  auto* canvas = node->AddBehaviour<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* overlay = node->AddBehaviour<AdOverlay>();
  overlay->rewarded_ = rewarded;
  overlay->onEarned_ = std::move(onEarned);
  overlay->onClosed_ = std::move(onClosed);
  overlay->Build(card);
  CurrentOverlay() = overlay;
  return overlay;
}

AdOverlay* AdOverlay::Current() {
  AdOverlay* overlay = CurrentOverlay().Get();
  return overlay && !overlay->closed_ ? overlay : nullptr;
}

int AdOverlay::SecondsLeft() const {
  if (!rewarded_ || earned_) return 0;
  return std::max(0, int(std::ceil(AdNetwork::VideoSeconds() - shown_)));
}

void AdOverlay::Build(const AdHouseCard& card) {
  card_ = card;
  Node* root = node();

  // The backdrop swallows every tap, so nothing under the advertisement reacts.
  Node* backdrop = UiNode("Ad Backdrop", root);
  RectTransform::Of(backdrop)->Stretch();
  AddImage(backdrop, nullptr, kBackdrop, true);

  Node* cardNode = UiNode("Ad Card", root);
  RectTransform::Of(cardNode)->Place({0.5f, 0.5f}, {0, -20}, kCardSize);
  AddImage(cardNode, Sliced("UI/popup", {256, 256}, {44, 44, 44, 72}), kParchment);
  // Rows of the card, placed from its top edge.
  const auto row = [cardNode](const std::string& name, float top, Vec2 size) {
    Node* n = UiNode(name, cardNode);
    RectTransform::Of(n)->Place({0.5f, 1}, {0, -top}, size);
    return n;
  };

  Node* picture = row("Ad Picture", kPictureTop, {kCardSize.x - 2 * kPictureInset, kPictureHeight});
  AddImage(picture, AssetStore::LoadSprite(card.picture, {828, 680}), kWhite);
  Node* logo = UiNode("Ad Logo", picture);
  RectTransform::Of(logo)->Place({0.5f, 0.5f}, {0, 10}, {560, 400});
  AddImage(logo, AssetStore::LoadSprite(card.logo, {560, 400}), kWhite)->preserveAspect = true;

  // The badge every advertisement carries, so it is never taken for the game.
  Node* badge = UiNode("Ad Badge", picture);
  RectTransform::Of(badge)->Place({0, 1}, {20, -20}, {kBadgeWidth, 70});
  RectTransform::Of(badge)->pivot = {0, 1};
  AddImage(badge, Sliced("UI/button_yellow", {256, 96}, {36, 36, 36, 30}), kWhite);
  AddLabel(badge, "Ad Badge Label", "<b>" + card.adBadge + "</b>", 34, kInk)->wrap = false;

  AddLabel(row("Ad Title", 760, {840, 110}), "Ad Title Text", "<b>" + card.title + "</b>", 84, kInk);
  AddLabel(row("Ad Text", 880, {780, 170}), "Ad Text Label", card.text, 46, kInk);

  Node* cta = row("Ad Call To Action", 1080, {620, 150});
  AddImage(cta, Sliced("UI/button_normal", {256, 96}, {36, 36, 36, 30}), kWhite);
  AddLabel(cta, "Ad Call To Action Label", "<b>" + card.callToAction + "</b>", 60, kWhite);

  if (rewarded_) {
    // Above the card, under the countdown, as the players know it from other games.
    Node* bar = UiNode("Ad Progress", root);
    RectTransform::Of(bar)->Place({0.5f, 0.5f}, {0, kCardSize.y / 2 + kBarGap}, {kCardSize.x, 36});
    AddImage(bar, Sliced("UI/bar_bg", {256, 40}, {19, 18, 19, 18}), kWhite);
    Node* fill = UiNode("Ad Progress Fill", bar);
    RectTransform::Of(fill)->Stretch(6, 6, 6, 6);
    auto* fillImage = AddImage(fill, AssetStore::LoadSprite("UI/bar_fill_yellow", {256, 48}), kWhite);
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    RectTransform::Of(fill)->Stretch(4, 4, 4, 4);
    progress_ = fillImage;

    Node* count = UiNode("Ad Countdown", root);
    RectTransform::Of(count)->Place({0.5f, 0.5f}, {-60, kCardSize.y / 2 + kTopRowGap}, {kCardSize.x - 120, 80});
    countdown_ = AddLabel(count, "Ad Countdown Text", "", 48, kWhite, TextAnchor::MiddleLeft);
  }

  Node* close = UiNode(kCloseButtonName, root);
  RectTransform::Of(close)->Place({0.5f, 0.5f}, {kCardSize.x / 2 - 60, kCardSize.y / 2 + kTopRowGap}, kCloseSize);
  closeIcon_ = AddImage(close, AssetStore::LoadSprite("UI/close", {120, 120}), kWhite, true);
  auto* button = close->AddBehaviour<Button>();
  Weak<AdOverlay> self = this;
  button->onClick.AddListener([self] {
    if (AdOverlay* overlay = self.Get()) overlay->Close();
  });
  Redraw();
}

void AdOverlay::Redraw() {
  if (Text* text = countdown_.Get()) {
    text->SetText(earned_ ? card_.rewardEarned : Formatted(card_.countdownFormat, SecondsLeft()));
  }
  if (Image* fill = progress_.Get()) {
    const float video = AdNetwork::VideoSeconds();
    fill->fillAmount = earned_ || video <= 0 ? 1 : std::clamp(shown_ / video, 0.0f, 1.0f);
  }
  // Closing works all along; before the end it is drawn faint, as it costs the reward.
  if (Image* icon = closeIcon_.Get()) icon->color = (rewarded_ && !earned_) ? kDimmed : kWhite;
}

void AdOverlay::Update() {
  if (closed_) return;
  shown_ += Time::unscaledDeltaTime();
  if (rewarded_ && !earned_ && shown_ >= AdNetwork::VideoSeconds()) {
    earned_ = true;
    if (onEarned_) onEarned_();
  }
  Redraw();
  // A viewer who walked away: the network closes the advertisement itself,
  // a while after its video ended, never while it still plays.
  if (shown_ >= AdNetwork::VideoSeconds() + AdNetwork::kLingerSeconds) Close();
}

void AdOverlay::Close() {
  if (closed_) return;
  Node::Destroy(node());
  Finish();
}

void AdOverlay::Finish() {
  if (closed_) return;
  closed_ = true;
  auto onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  onEarned_ = nullptr;
  if (onClosed) onClosed();
}

void AdOverlay::OnDestroy() {
  // Torn down with its scene (shutdown): the advertisement still ends for its caller.
  Finish();
}

}  // namespace engine

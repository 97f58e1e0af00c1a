/*
 * Builds one card of the collection or of a deck row and keeps it in step with the player's data.
 * Make assembles the node tree, leaves weak handles to its parts in the component, wires the tap,
 * and ends by passing the id to Populate, which writes the visible state through those handles.
 * After that, Start's subscriptions drive the card: an upgrade of the same id redraws it, and its
 * entry into a deck makes it bounce. The shared pictures come from one lazily built set, while the
 * portrait and the rarity frame are looked up on each redraw.
 */
#include "src/cards/hero_thumb.h"

#include <cmath>
#include <numbers>

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/campaign/lobby.h"
#include "src/cards/card_messages.h"
#include "src/cards/hero_popup.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/framework/text/formats.h"
#include "src/framework/text/localization.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/attention_mark.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

using engine::RectTransform;

constexpr int kThumbPixels = 256;
constexpr int kThumbIconPixels = 96;
constexpr float kCardPortraitTop = 14;
constexpr float kCardPortraitSide = 150;
constexpr float kCardAvatarInset = 6;
constexpr float kCardTitleTop = 166;
constexpr float kCardTitleHeight = 34;
constexpr float kCardTitleSize = 28;
constexpr engine::Vec2 kCardBarSize{150, 42};
constexpr float kCardBarBottom = 14;
constexpr float kCardBarTextSize = 26;
constexpr float kCardSignSide = 50;
constexpr float kCardBadgeSide = 58;
constexpr float kCardLevelTextSize = 30;
constexpr float kCardMarkerSide = 46;
constexpr float kCardAttentionSide = 56;
// The light of an affordable card spills past its edges.
constexpr float kCardLightSpill = 70;
// The leader's ribbon stays inside the portrait, left of the in-deck check,
// so neither the card's name nor the check is covered.
constexpr engine::Vec2 kCardLeaderRibbon{98, 36};
// Counted from the portrait's left edge, a ribbon 98 wide centred 20 left of the middle of 150
// covers 6 to 104, and the check starts at 109.
constexpr engine::Vec2 kCardLeaderPlace{-20, 4};
constexpr float kCardLeaderTextSize = 22;
constexpr engine::Rgba kCardVeilColor{0.12f, 0.08f, 0.18f, 0.45f};
constexpr engine::Rgba kCardFrameFallback{0.8f, 0.8f, 1, 1};

// The pictures every card shares, looked up once: a screen of thirty cards
// would otherwise ask the asset store for each of them thirty times.
struct ThumbArt {
  engine::SpritePtr glow = UiSkin::Picture("UI/glow", kThumbIconPixels);
  engine::SpritePtr plate = UiSkin::Picture("UI/frame_unlocked", kThumbIconPixels);
  engine::SpritePtr upgrade = UiSkin::Picture("UI/upgrade", kThumbIconPixels);
  engine::SpritePtr plus = UiSkin::Picture("UI/plus", kThumbIconPixels);
  engine::SpritePtr badge = UiSkin::Picture("UI/level_badge", kThumbIconPixels);
  engine::SpritePtr lock = UiSkin::Picture("UI/lock", kThumbIconPixels);
  engine::SpritePtr check = UiSkin::Picture("UI/check", kThumbIconPixels);
  engine::SpritePtr ribbon = UiSkin::Button(UiSkin::ButtonColor::Yellow);
  engine::SpritePtr barBack = UiSkin::BarBackground();
  engine::SpritePtr barFill = UiSkin::BarFill("blue");
};

// The set is built on the first call rather than at program start and is then kept, so a lookup
// that found no picture is not tried again for later cards.
const ThumbArt& Art() {
  static const ThumbArt art;
  return art;
}

engine::Image* ThumbImage(engine::Node* parent, const std::string& name, const engine::SpritePtr& picture) {
  auto* image = Widgets::MakePicture(parent, name, picture);
  return image;
}

// An empty or dead handle is skipped, which lets Populate treat optional parts such as the
// leader's ribbon like the others.
void ShowNode(const engine::Weak<engine::Node>& node, bool shown) {
  if (auto* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void HeroThumb::Start() {
  // The pointer form of any_cast gives null for a payload of another type, so such a message is
  // ignored instead of throwing. A card without a model ignores it too.
  Subscribe(CardMessages::MSG_NEW_UNIT_IN_DECK, [this](const std::any& data) {
    const auto* id = std::any_cast<ResourceId>(&data);
    if (id && model() && *id == *model()) Pop();
  });
  Subscribe(CardMessages::MSG_UNIT_UPGRADED, [this](const std::any& data) {
    const auto* id = std::any_cast<ResourceId>(&data);
    if (id && model() && *id == *model()) Populate();
  });
}

// Redraws everything from the current data and keeps no state of its own, so it can be repeated at
// will. Without a model or a node it leaves the card as it is.
void HeroThumb::Populate() {
  const ResourceId* shown = model();
  if (!shown || !node()) return;
  const ResourceId id = *shown;
  const std::string name = ResourceIdName(id);
  // Make adds the anchor with an empty name; it gets its real one here, where the id is known.
  if (auto* anchor = node()->GetBehaviour<Anchor>()) anchor->SetAnchor(kAnchorPrefix + name, true);

  UnitsData& cards = Units::Data();
  const int level = cards.GetLevel(id);
  const bool available = cards.IsAvailable(id);
  const double held = PlayerResources::Data()[id];
  auto price = Units::GetUpgradePrice(id, level);
  // The price is looked up by resource, and the entry under the card's own id is the number of
  // copies the next step takes.
  const double needed = price[id];
  const bool enoughCopies = held >= needed;

  // Level 0 means the card is not summoned yet: the veil covers the portrait and the level badge
  // gives way to the lock.
  ShowNode(lockBlock, level <= 0);
  ShowNode(levelBadge, level > 0);
  if (auto* text = levelText.Get()) text->SetText(level > 0 ? std::to_string(level) : "");
  if (auto* image = bg.Get()) image->color = Units::IsEquiped(id) ? kInDeckColor : kOutOfDeckColor;
  if (auto* image = avatar.Get()) image->sprite = UiSkin::Picture("Avatars/" + name, kThumbPixels);
  if (auto* image = frame.Get()) {
    // The rarity is itself a resource id, and its name selects the frame picture. The card must
    // have an entry in the config, because its rarity is read straight from the result.
    const ResourceId rarity = UnitsConfigInUse().Get(id)->rarity;
    image->sprite = UiSkin::Picture("UI/card_" + ResourceIdName(rarity), kThumbPixels);
    // White leaves a found picture in its own colours; without one the frame is drawn as a plain
    // tinted quad.
    image->color = image->sprite ? engine::Rgba::White() : kCardFrameFallback;
  }
  if (auto* text = title.Get()) text->SetText(Localization::Translate("unit." + name));
  // Holding 3 of 12 copies fills a quarter, and 15 of 12 is capped at 1. A step that needs no
  // copies shows a full bar, which also avoids dividing by zero.
  if (auto* image = partsFill.Get()) image->fillAmount = needed > 0 ? float(std::min(1.0, held / needed)) : 1;
  if (auto* text = partsText.Get()) {
    text->SetText(available ? Formats::General(held) + "/" + Formats::General(needed)
                            : Localization::Translate(kLockedKey));
  }
  // Both signs ask only whether the copies suffice, and the level decides between them, so they
  // never show together. The light below asks Units::CanBeUpgraded instead and need not agree with
  // them.
  ShowNode(upgradeSign, enoughCopies && level > 0);
  ShowNode(summonSign, enoughCopies && level == 0);
  // Shown for locked cards as well, since this block holds the name and the bar that carries the
  // locked caption.
  ShowNode(unlockedBlock, true);
  ShowNode(lockedBlock, level == 0);
  ShowNode(upgradeLight, Units::CanBeUpgraded(id));
  for (auto& graphic : grey) {
    if (auto* g = graphic.Get()) g->grayscale = level <= 0;
  }
  ShowNode(leaderMark, cards.IsLeader(id));
  // The check is a child of this block, so hiding the block in a deck row hides the check too. In
  // the lists it shows on equipped cards only.
  ShowNode(inDeckBlock, !IsInDeck());
  ShowNode(inDeckMarker, Units::IsEquiped(id));
  if (auto* mark = attention.Get()) {
    // The path is set again on each redraw so that the badge follows the model if the card is
    // given another id.
    mark->path = Lobby::AttentionPathForUnit(id);
    mark->Actualize();
  }
}

void HeroThumb::Click() {
  if (!model()) return;
  if (auto* manager = PopupManager::Instance()) manager->OpenPopup(HeroPopup::kName, *model());
}

// Recognises a deck row by the layout on the parent. Giving a card list a HorizontalLayoutGroup
// would make its cards lose their in-deck check.
bool HeroThumb::IsInDeck() const {
  engine::Node* parent = node() ? node()->parent() : nullptr;
  return parent && parent->GetBehaviour<engine::HorizontalLayoutGroup>() != nullptr;
}

// The handle is weak because the card may be destroyed while it bounces, as happens when the menu
// rebuilds its lists.
void HeroThumb::Pop() {
  engine::Weak<engine::Node> target = node();
  Tween(
      [target](float t) {
        engine::Node* n = target.Get();
        if (!n) return;
        // Half a sine wave: scale 1 at t = 0, 1.4 at t = 0.5 and back to 1 at t = 1.
        const float scale = 1 + kPopScale * std::sin(std::numbers::pi_v<float> * t);
        n->transform.localScale = {scale, scale, 1};
        // Two full swings of up to 5 degrees each way, ending at zero so the card is left upright.
        n->transform.localRotationZ = kPopDegrees * std::sin(4 * std::numbers::pi_v<float> * t);
      },
      kPopSeconds);
}

// Each part is stored in its field as soon as it is made, because Populate reaches the parts only
// through those fields.
HeroThumb* HeroThumb::Make(engine::Node* parent, ResourceId id) {
  const ThumbArt& art = Art();
  engine::Node* root = Widgets::MakeNode("card", parent);
  RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, kSize);
  auto* hit = root->AddBehaviour<engine::Image>();
  // The image is invisible but spans the whole card, giving taps a surface to land on.
  hit->color = engine::Rgba::Clear();
  auto* button = root->AddBehaviour<engine::Button>();
  Anchor::Add(root, "");
  auto* thumb = root->AddBehaviour<HeroThumb>();

  auto* light = ThumbImage(root, "UpgradeLight", art.glow);
  light->preserveAspect = false;
  // Negative insets push the light outwards: with 70 on each side a card of 184 by 260 gets a
  // light of 324 by 400.
  RectTransform::Of(light->node())->Stretch(-kCardLightSpill, -kCardLightSpill, -kCardLightSpill, -kCardLightSpill);
  thumb->upgradeLight = light->node();

  auto* cardFrame = ThumbImage(root, "Frame", nullptr);
  cardFrame->preserveAspect = false;
  RectTransform::Of(cardFrame->node())->Stretch();
  thumb->frame = cardFrame;

  auto* plate = ThumbImage(root, "Plate", art.plate);
  plate->preserveAspect = false;
  RectTransform::Of(plate->node())->Place({0.5f, 1}, {0, -kCardPortraitTop}, {kCardPortraitSide, kCardPortraitSide});
  thumb->bg = plate;
  auto* picture = ThumbImage(plate->node(), "Avatar", nullptr);
  RectTransform::Of(picture->node())->Stretch(kCardAvatarInset, kCardAvatarInset, kCardAvatarInset, kCardAvatarInset);
  thumb->avatar = picture;
  // Only the portrait and its plate turn grey; the frame keeps the colour of its rarity.
  thumb->grey = {picture, plate};

  auto* shade = Widgets::MakeQuad(plate->node(), "LockBlock", kCardVeilColor);
  shade->raycastTarget = false;
  RectTransform::Of(shade->node())->Stretch(4, 4, 4, 4);
  thumb->lockBlock = shade->node();

  engine::Node* unlocked = Widgets::MakeNode("UnlockedBlock", root);
  RectTransform::Of(unlocked)->Stretch();
  thumb->unlockedBlock = unlocked;
  auto* name = Widgets::MakeLabel(unlocked, "Title", "", kCardTitleSize, UiSkin::kInk);
  name->bestFit = true;
  name->wrap = false;
  RectTransform::Of(name->node())->Place({0.5f, 1}, {0, -kCardTitleTop}, {kSize.x - 16, kCardTitleHeight});
  thumb->title = name;

  auto* barBack = Widgets::MakeQuad(unlocked, "Parts", engine::Rgba::White());
  barBack->sprite = art.barBack;
  barBack->type = engine::Image::Type::Sliced;
  barBack->raycastTarget = false;
  RectTransform::Of(barBack->node())->Place({0.5f, 0}, {0, kCardBarBottom}, kCardBarSize);
  auto* fill = Widgets::MakeQuad(barBack->node(), "Fill", engine::Rgba::White());
  fill->sprite = art.barFill;
  // The Filled type is what makes the fillAmount set by Populate visible as a partly filled bar.
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  RectTransform::Of(fill->node())->Stretch(4, 4, 4, 4);
  thumb->partsFill = fill;
  auto* parts = Widgets::MakeLabel(barBack->node(), "Count", "", kCardBarTextSize, UiSkin::kLightText);
  parts->bestFit = true;
  parts->wrap = false;
  // The left inset is half the sign's side, 25, to make room for the sign at that end of the bar.
  RectTransform::Of(parts->node())->Stretch(kCardSignSide * 0.5f, 0, 6, 0);
  thumb->partsText = parts;

  // Both signs take the same place, as at most one is shown. Each pair holds the address of the
  // field that receives the new node.
  for (auto [field, picture] : {std::pair{&thumb->upgradeSign, art.upgrade}, std::pair{&thumb->summonSign, art.plus}}) {
    auto* sign = ThumbImage(barBack->node(), "Sign", picture);
    RectTransform::Of(sign->node())->Place({0, 0.5f}, {-kCardSignSide * 0.3f, 0}, {kCardSignSide, kCardSignSide});
    *field = sign->node();
  }

  auto* badge = ThumbImage(root, "LevelBadge", art.badge);
  RectTransform::Of(badge->node())->Place({0, 1}, {-6, 6}, {kCardBadgeSide, kCardBadgeSide});
  thumb->levelBadge = badge->node();
  auto* level = Widgets::MakeLabel(badge->node(), "Level", "", kCardLevelTextSize, UiSkin::kLightText);
  RectTransform::Of(level->node())->Stretch();
  thumb->levelText = level;
  // Shares the corner with the level badge: the lock is for level 0, the badge for levels above
  // it.
  auto* locked = ThumbImage(root, "LockedBlock", art.lock);
  RectTransform::Of(locked->node())->Place({0, 1}, {-4, 4}, {kCardBadgeSide, kCardBadgeSide});
  thumb->lockedBlock = locked->node();

  // A ribbon on the foot of the portrait names the leaders; a card's kind
  // never changes, so only leaders get one.
  if (Units::Data().IsLeader(id)) {
    auto* leader = Widgets::MakeQuad(plate->node(), "LeaderMark", engine::Rgba::White());
    leader->sprite = art.ribbon;
    leader->type = engine::Image::Type::Sliced;
    leader->raycastTarget = false;
    RectTransform::Of(leader->node())->Place({0.5f, 0}, kCardLeaderPlace, kCardLeaderRibbon);
    auto* leaderText = Widgets::MakeLabel(leader->node(), "Caption", "heropopup.leader", kCardLeaderTextSize, UiSkin::kOutline);
    leaderText->bestFit = true;
    leaderText->wrap = false;
    RectTransform::Of(leaderText->node())->Stretch(4, 5, 4, 2);
    thumb->leaderMark = leader->node();
  }

  engine::Node* deckBlock = Widgets::MakeNode("InDeckBlock", root);
  RectTransform::Of(deckBlock)->Stretch();
  thumb->inDeckBlock = deckBlock;
  auto* marker = ThumbImage(deckBlock, "InDeckMarker", art.check);
  // The vertical offset is -14 - 150 + 46 = -118, which puts the foot of the check at 164 below
  // the card's top, level with the foot of the portrait.
  RectTransform::Of(marker->node())->Place({1, 1}, {-12, -kCardPortraitTop - kCardPortraitSide + kCardMarkerSide}, {kCardMarkerSide, kCardMarkerSide});
  thumb->inDeckMarker = marker->node();

  thumb->attention = AttentionMark::Make(root, Lobby::AttentionPathForUnit(id), kCardAttentionSide);

  // The listener holds a weak handle, so a tap that arrives after the card is gone does nothing.
  engine::Weak<HeroThumb> self = thumb;
  button->onClick.AddListener([self] { if (self) self->Click(); });
  // Comes last, once the fields are set: Populate skips empty handles, so a part bound after this
  // call would stay blank until the next redraw.
  thumb->Populate(std::any(id));
  return thumb;
}

}  // namespace drumfield

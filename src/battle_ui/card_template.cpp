/*
 * Builds a hand card as a node tree and wires its parts into the two behaviours that run it. Build
 * adds the children from back to front, glow, frame, portrait, veils, badges and drag line, so
 * their order decides what covers what. SpawnThumb then receives the images and texts, and
 * DragToWorld the line and its holder. Make wraps this in a template, so nothing is built until
 * the template is used.
 */
#include "src/battle_ui/card_template.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/battle_ui/drag_to_world.h"
#include "src/battle_ui/spawn_thumb.h"
#include "src/tutorial/anchor.h"
#include "src/ui/widgets/ui_skin.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield::CardTemplate {
namespace {

constexpr engine::Rgba kFrame{0.23f, 0.17f, 0.14f, 1};
constexpr engine::Rgba kGlow{1, 0.86f, 0.3f, 1};
constexpr engine::Rgba kVeil{0, 0, 0, 0.55f};
constexpr engine::Rgba kCooldownVeil{0.1f, 0.12f, 0.25f, 0.65f};
constexpr engine::Rgba kManaBadge{0.18f, 0.36f, 0.85f, 1};
constexpr engine::Rgba kLine{1, 1, 1, 0.75f};
constexpr float kGlowOutset = 10;
constexpr float kFrameInset = 8;
constexpr float kBadgeHeight = 56;
constexpr float kPriceSize = 40;
// The card's level sits in a small badge on the top left corner.
constexpr int kLevelBadgePixels = 96;
constexpr float kLevelBadgeSide = 46;
constexpr float kLevelSize = 28;

// A filled image covers only part of its area, by its fill amount, which is how one quad can show
// a share of mana or of a cooldown. It takes no raycasts, so a press goes through to the frame
// below.
engine::Image* Veil(engine::Node* parent, const char* name, engine::Rgba color, engine::Image::FillMethod method) {
  engine::Image* veil = Widgets::MakeQuad(parent, name, color);
  engine::RectTransform::Of(veil->node())->Stretch(kFrameInset, kFrameInset, kFrameInset, kFrameInset);
  veil->type = engine::Image::Type::Filled;
  veil->fillMethod = method;
  veil->raycastTarget = false;
  return veil;
}

engine::Node* Build(engine::Node* parent, bool useBorder) {
  engine::Node* card = Widgets::MakeNode("Card", parent);
  engine::RectTransform::Of(card)->sizeDelta = kCardSize;

  // Drawn first so that it shows only as a rim around the frame.
  engine::Image* glow = Widgets::MakeQuad(card, "Glow", kGlow);
  // Negative insets push the edges outward: on the 180 by 232 card the glow measures 200 by 252.
  engine::RectTransform::Of(glow->node())->Stretch(-kGlowOutset, -kGlowOutset, -kGlowOutset, -kGlowOutset);
  glow->raycastTarget = false;

  // The frame is what a press hits.
  engine::Image* frame = Widgets::MakeQuad(card, "Frame", kFrame);
  engine::RectTransform::Of(frame->node())->Stretch();

  engine::Image* icon = Widgets::MakeQuad(card, "Icon", engine::Rgba::White());
  engine::RectTransform::Of(icon->node())->Stretch(kFrameInset, kFrameInset, kFrameInset, kFrameInset);
  icon->preserveAspect = true;
  icon->raycastTarget = false;

  // Falls from the top as mana is missing.
  engine::Image* fill = Veil(card, "Fill", kVeil, engine::Image::FillMethod::Vertical);
  fill->fillOrigin = 1;
  engine::Image* cooldown = Veil(card, "Cooldown", kCooldownVeil, engine::Image::FillMethod::Radial360);
  // Starts hidden, unlike the mana veil.
  cooldown->node()->SetActive(false);

  engine::Image* badge = Widgets::MakeQuad(card, "Mana", kManaBadge);
  // The width leaves the frame's border free on both sides: 180 - 2 * 8 = 164.
  engine::RectTransform::Of(badge->node())->Place({0.5f, 0}, {0, kFrameInset}, {kCardSize.x - 2 * kFrameInset, kBadgeHeight});
  badge->raycastTarget = false;
  engine::Text* price = Widgets::MakeLabel(badge->node(), "Price", "", kPriceSize, engine::Rgba::White());
  engine::RectTransform::Of(price->node())->Stretch();
  price->bold = true;

  engine::Image* levelBadge = Widgets::MakeQuad(card, "Level", engine::Rgba::White());
  // Anchored to the top left corner and moved a quarter of its side inward, 11.5 units right and
  // 11.5 down.
  engine::RectTransform::Of(levelBadge->node())
      ->Place({0, 1}, {kLevelBadgeSide * 0.25f, -kLevelBadgeSide * 0.25f}, {kLevelBadgeSide, kLevelBadgeSide});
  levelBadge->sprite = UiSkin::Picture("UI/level_badge", kLevelBadgePixels);
  levelBadge->raycastTarget = false;
  engine::Text* level = Widgets::MakeLabel(levelBadge->node(), "LevelText", "", kLevelSize, engine::Rgba::White());
  engine::RectTransform::Of(level->node())->Stretch();
  level->bold = true;

  engine::Node* visual = Widgets::MakeNode("Drag", card);
  // A holder without size at the card's middle: DragToWorld measures the line from this node's
  // centre, so moving it moves the line's start.
  engine::RectTransform::Of(visual)->Place({0.5f, 0.5f}, {0, 0}, {0, 0});
  engine::Image* line = Widgets::MakeQuad(visual, "Line", kLine);
  auto* lineRT = engine::RectTransform::Of(line->node());
  // The pivot at the bottom middle keeps the near end in place while a drag stretches and turns
  // the line. Its length is zero until DragToWorld::Redraw sets it.
  lineRT->pivot = {0.5f, 0};
  lineRT->sizeDelta = {kLineWidth, 0};
  line->raycastTarget = false;
  visual->SetActive(false);

  card->AddBehaviour<Anchor>();
  // Must share the card's node with DragToWorld, which looks its thumb up there and refuses every
  // press without one.
  auto* thumb = card->AddBehaviour<SpawnThumb>();
  thumb->icon = icon;
  thumb->fill = fill;
  thumb->price = price;
  thumb->level = level;
  thumb->glow = glow->node();
  thumb->fillCooldown = cooldown;
  thumb->manaPriceAnchor = badge->node()->AddBehaviour<Anchor>();

  auto* drag = card->AddBehaviour<DragToWorld>();
  drag->line = lineRT;
  drag->visualPart = visual;
  drag->useBorder = useBorder;
  // Redraw takes only the width, 14, from this and replaces the height with the distance to the
  // pointer.
  drag->size = lineRT->sizeDelta;
  return card;
}

}  // namespace

// Unit and spell cards get separate template names because the flag is built into each card. The
// lambda holds its own copy of the flag, so it can run after Make has returned.
engine::ObjectTemplate Make(bool useBorder) {
  return engine::Templates::Make(useBorder ? "BattleUnitCard" : "BattleSpellCard",
                                 [useBorder](engine::Node* parent) { return Build(parent, useBorder); },
                                 &typeid(SpawnThumb));
}

}  // namespace drumfield::CardTemplate

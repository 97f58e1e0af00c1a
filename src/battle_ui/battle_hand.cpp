/*
 * Builds the nodes with which the player plays cards. AddBattleHand() puts the spell and unit rows
 * and the drag popover on the screen canvas; AddBattleMarkers() puts the cursor, the drop marker
 * and the front border under the world's node. Nothing here reacts to input: the functions create
 * nodes, attach behaviours such as SpawnList and BorderMarker, and hand them the pictures,
 * templates and materials they work with. Popover and border start out unseen.
 */
#include "src/battle_ui/battle_hand.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/battle_ui/border_marker.h"
#include "src/battle_ui/card_template.h"
#include "src/battle_ui/drag_popover.h"
#include "src/battle_ui/hand_art.h"
#include "src/battle_ui/spawn_list.h"
#include "src/battle_ui/spell_list.h"
#include "src/battle_ui/world_cursor_handler.h"
#include "src/battle_ui/world_target_marker.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

constexpr float kRowSpacing = 28;
constexpr float kRowPadding = 14;
// One card plus the padding above and below it, so 28 more than the card's height.
constexpr float kRowHeight = CardTemplate::kCardSize.y + 2 * kRowPadding;
// Above the bottom edge, clear of a phone's home bar.
constexpr float kHandBottom = 24;
// Wide enough for "No target here" in either language.
constexpr engine::Vec2 kPopoverSize{380, 64};
constexpr engine::Rgba kPopoverColor{0.1f, 0.08f, 0.16f, 0.85f};
constexpr float kPopoverTextSize = 34;
constexpr engine::Rgba kHighlightColor{0.55f, 1, 0.55f, 0.8f};
constexpr engine::Rgba kBorderColor{0.5f, 0.89f, 1, 1};
// The band lies just behind the line, toward the player.
constexpr engine::Vec3 kBandOffset{0, 0, -0.2f};
// Ground pictures above the floor, below the units.
constexpr int kGroundMarkOrder = 1;

// Makes one card row as wide as the canvas, with its lower edge `bottom` above the canvas's own.
// Row is the behaviour that runs it and must have a cardTemplate field.
template <class Row>
Row* AddRow(engine::Node* canvas, const char* name, float bottom, bool useBorder) {
  engine::Node* node = Widgets::MakeNode(name, canvas);
  auto* rt = engine::RectTransform::Of(node);
  rt->SetAnchors({0, 0}, {1, 0});
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, bottom};
  // Because the anchors span the canvas, a width of 0 here means no difference from the canvas's
  // width, not an empty row.
  rt->sizeDelta = {0, kRowHeight};
  auto* layout = node->AddBehaviour<engine::HorizontalLayoutGroup>();
  layout->spacing = kRowSpacing;
  layout->padding = {kRowPadding, kRowPadding, kRowPadding, kRowPadding};
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // Cards keep their own size and stay together in the middle; letting the group control or expand
  // them would stretch a small hand over the whole row.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  auto* row = node->AddBehaviour<Row>();
  row->cardTemplate = CardTemplate::Make(useBorder);
  return row;
}

// Two nodes are needed because the marker sets the position of the outer one. The picture inside
// carries the opposite of kHighlightShift, so both shifts cancel out and it lies on the cell
// itself.
engine::Node* BuildHighlight(engine::Node* parent) {
  engine::Node* cell = engine::Node::Create("CellHighlight", parent);
  engine::Node* picture = engine::Node::Create("Picture", cell);
  // The marker places the highlight one below and one beyond its cell.
  picture->transform.localPosition = engine::Vec3{0, 0, 0} - WorldTargetMarker::kHighlightShift;
  auto* sprite = picture->AddBehaviour<engine::SpriteRenderer>();
  sprite->sprite = HandArt::CellHighlight();
  sprite->facing = engine::SpriteFacing::Ground;
  sprite->color = kHighlightColor;
  sprite->sortingOrder = kGroundMarkOrder;
  return cell;
}

}  // namespace

void AddBattleHand(engine::Node* canvas) {
  engine::EventSystem::EnsureExists();
  // The spell row first: a unit card's line then runs over it, not under.
  AddRow<SpellList>(canvas, "SpellList", kHandBottom + kRowHeight, false);
  AddRow<SpawnList>(canvas, "SpawnList", kHandBottom, true);

  engine::Node* popover = Widgets::MakeNode("DragPopover", canvas);
  engine::RectTransform::Of(popover)->sizeDelta = kPopoverSize;
  // The behaviour sits on the outer node and only the body is hidden, so the popover's own node
  // stays active and can show the body again.
  auto* behaviour = popover->AddBehaviour<DragPopover>();
  engine::Image* body = Widgets::MakeQuad(popover, "Body", kPopoverColor);
  engine::RectTransform::Of(body->node())->Stretch();
  // The popover follows the drag, so its body must not catch the pointer in place of what lies
  // beneath.
  body->raycastTarget = false;
  engine::Text* count = Widgets::MakeLabel(body->node(), "Targets", "", kPopoverTextSize, engine::Rgba::White());
  count->bestFit = true;
  engine::RectTransform::Of(count->node())->Stretch();
  behaviour->body = body->node();
  behaviour->targetsText = count;
  body->node()->SetActive(false);
}

void AddBattleMarkers(engine::Node* worldNode) {
  engine::Node::Create("WorldCursor", worldNode)->AddBehaviour<WorldCursorHandler>();

  engine::Node* markerNode = engine::Node::Create("TargetMarker", worldNode);
  auto* marker = markerNode->AddBehaviour<WorldTargetMarker>();
  // The marker gets a template rather than a node, so it can make as many highlights as it needs.
  marker->cellHighlightTemplate = engine::Templates::Make("CellHighlight", BuildHighlight);

  engine::Node* borderNode = engine::Node::Create("BorderMarker", worldNode);
  auto* border = borderNode->AddBehaviour<BorderMarker>();
  // This is the full colour kept for the marker; the material below starts with the same colour at
  // alpha 0, so the border is invisible at first.
  border->active = kBorderColor;
  border->lineMaterial = std::make_shared<engine::Material>();
  border->lineMaterial->name = "BorderLine";
  border->lineMaterial->color = engine::Rgba{kBorderColor.r, kBorderColor.g, kBorderColor.b, 0};
  auto* line = engine::Node::Create("Line", borderNode)->AddBehaviour<engine::SpriteRenderer>();
  line->sprite = HandArt::BorderLine();
  line->facing = engine::SpriteFacing::Ground;
  // Marker and renderer share one material, so a colour change made through border->lineMaterial
  // shows on the line.
  line->material = border->lineMaterial;
  line->sortingOrder = kGroundMarkOrder;
  engine::Node* bandNode = engine::Node::Create("Band", borderNode);
  bandNode->transform.localPosition = kBandOffset;
  auto* band = bandNode->AddBehaviour<engine::SpriteRenderer>();
  band->sprite = HandArt::BorderBand();
  band->facing = engine::SpriteFacing::Ground;
  // This colour is a copy and does not follow the material, which is why the marker is given the
  // band itself in border->fill.
  band->color = border->lineMaterial->color;
  band->sortingOrder = kGroundMarkOrder;
  border->fill = band;
}

}  // namespace drumfield

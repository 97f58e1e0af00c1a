#include "src/battle_ui/drag_to_world.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/battle/battle_core.h"
#include "src/battle/grid_space.h"
#include "src/battle/units_config.h"
#include "src/battle_ui/battle_hand_host.h"
#include "src/battle_ui/border_marker.h"
#include "src/battle_ui/spawn_thumb.h"
#include "src/battle_ui/world_cursor_handler.h"
#include "src/battle_ui/world_target_marker.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/framework/audio/sound.h"
#include "src/tutorial/focus_shadow.h"

namespace drumfield {
namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

// The current game's drag: the card's definition, whether the battle slows
// for it and the card that drags.
struct DragState {
  std::shared_ptr<UnitConfig> unitConfig;
  bool needSlowDown = false;
  DragToWorld* active = nullptr;
};

DragState& Drag() { return GameContext::Current().Get<DragState>(); }

}  // namespace

std::shared_ptr<UnitConfig> DragToWorld::unitConfig() { return Drag().unitConfig; }
bool DragToWorld::NeedSlowDown() { return Drag().needSlowDown; }

DragToWorld::~DragToWorld() {
  // A card destroyed mid-drag must not leave the battle believing a drag runs.
  if (Drag().active == this) {
    Drag().active = nullptr;
    Drag().needSlowDown = false;
    Drag().unitConfig = nullptr;
  }
}

void DragToWorld::Start() { TakeParts(); }

void DragToWorld::TakeParts() {
  if (line && size.x == 0 && size.y == 0) size = line->sizeDelta;
  if (!cam) cam = engine::Camera::main();
  if (!thumb) thumb = GetBehaviour<SpawnThumb>();
  if (!canvasRT) {
    if (engine::Canvas* c = engine::Canvas::Find(node())) canvasRT = c->rectTransform();
  }
}

void DragToWorld::OnPointerDown(engine::PointerEventData& e) {
  TakeParts();
  // One drag at a time: a second finger on another card starts nothing.
  if (Drag().active && Drag().active != this) return;
  if (!thumb) {
    Sound::Play("error", 1);
    return;
  }
  if (auto refusal = thumb->Refusal()) {
    thumb->Refuse(*refusal);
    return;
  }
  Drag().unitConfig = UnitsConfigInUse().Get(thumb->Id());
  Sound::Play("card1", 1);
  Log::Message("down");
  dragging = true;
  Drag().active = this;
  WorldCursorHandler::FollowPointer(e.pointerId);
  if (useBorder && BorderMarker::Instance()) BorderMarker::Instance()->SetVisibility(true);
  Drag().needSlowDown = true;
  if (visualPart) visualPart->SetActive(true);
  Redraw();
}

void DragToWorld::Update() {
  if (visualPart) visualPart->SetActive(dragging);
  if (!dragging) return;
  Redraw();
}

engine::Vec2 DragToWorld::LineEnd() const {
  engine::Canvas* canvas = engine::Canvas::Find(node());
  const engine::Vec2 screen = WorldCursorHandler::PointerScreenPosition();
  engine::Vec2 p = canvas ? canvas->ScreenToCanvas(screen) : screen;
  BattleCore* core = BattleHandHost::CurrentCore();
  WorldCursorHandler* cursor = WorldCursorHandler::Instance();
  if (useBorder && core && cursor && canvas && thumb) {
    const engine::Vec3 front = cursor->WorldPointToScreen(GridSpace::CellToWorld({0, core->LastRowFor(thumb->Id())}));
    // Canvas y grows upward, toward the enemy.
    p.y = std::min(p.y, canvas->ScreenToCanvas({front.x, front.y}).y);
  }
  return p;
}

void DragToWorld::Redraw() {
  WorldCursorHandler* cursor = WorldCursorHandler::Instance();
  if (cursor) cursor->Refresh();
  engine::Canvas* canvas = engine::Canvas::Find(node());
  if (line && visualPart && canvas) {
    engine::RectTransform* origin = engine::RectTransform::Of(visualPart);
    const engine::Vec2 d = LineEnd() - origin->CanvasCenter();
    // Canvas units already: the canvas scale is taken out by the conversion.
    line->pivot = {0.5f, 0};
    line->sizeDelta = {size.x, d.Length()};
    line->node()->transform.localRotationZ = std::atan2(-d.x, d.y) * kRadiansToDegrees;
  }
  if (WorldTargetMarker* marker = WorldTargetMarker::Instance(); marker && cursor && thumb) {
    marker->SetVisiblity(true, cursor->WorldPosition(), useBorder, thumb->Id());
  }
}

std::optional<engine::Int2> DragToWorld::DropCell() {
  WorldCursorHandler* cursor = WorldCursorHandler::Instance();
  WorldTargetMarker* marker = WorldTargetMarker::Instance();
  if (cursor && marker && cursor->IsOverWorld()) return GridSpace::WorldToCell(marker->node()->WorldPosition());
  BattleHandHost* battle = BattleHandHost::Current();
  engine::Node* subTarget = battle ? battle->SubTarget() : nullptr;
  if (FocusShadow::IsShown() && subTarget) return GridSpace::WorldToCell(subTarget->WorldPosition());
  return std::nullopt;
}

void DragToWorld::OnPointerUp(engine::PointerEventData& e) {
  // The release of a press that started nothing leaves another card's drag alone.
  if (Drag().active && Drag().active != this) return;
  Sound::Play("card2", 1);
  Drag().needSlowDown = false;
  WorldCursorHandler* cursor = WorldCursorHandler::Instance();
  // The release may come between two frames: judge it where the pointer let go.
  if (cursor) cursor->RefreshAt(e.position);
  if (WorldTargetMarker* marker = WorldTargetMarker::Instance()) {
    if (dragging && cursor && thumb) {
      marker->SetVisiblity(false, cursor->WorldPosition(), useBorder, thumb->Id());
    } else {
      marker->SetVisiblity(false);
    }
  }
  if (useBorder && BorderMarker::Instance()) BorderMarker::Instance()->SetVisibility(false);
  if (dragging && thumb) {
    // The battle says where a drop lands: a unit no further than the front.
    BattleCore* core = BattleHandHost::CurrentCore();
    if (auto cell = DropCell(); cell && core) thumb->Act(core->Aim(thumb->Id(), *cell));
  }
  dragging = false;
  if (visualPart) visualPart->SetActive(false);
  if (Drag().active == this) Drag().active = nullptr;
  WorldCursorHandler::FollowPointer(std::nullopt);
  Drag().unitConfig = nullptr;
}

}  // namespace drumfield

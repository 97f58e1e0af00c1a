/*
 * Keeps unit views in a free and a busy list and draws the busy ones. SpawnUnit moves a view to
 * busy and Kill moves it back; a spawned view has no unit until one is bound, and until then
 * Animate only eases its tint. For a bound unit, Animate advances the unit's own clock, turns its
 * direction into a facing step and mirroring, picks the frame number, and fetches the sprite from
 * the name cache for both body and shadow.
 */
#include "src/battle_view/unit_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "src/battle/location_data.h"
#include "src/battle_view/unit.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/unit_view_template.h"
#include "src/battle_view/world.h"
#include "src/framework/core/rounding.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

// Settings of an animation the definition does not list.
const AnimationConfig kUnlistedAnimation{};

}  // namespace

void UnitSystem::Awake() {
  RegisterInstance();
  // A pool put on the battle scene without a template of its own draws the
  // standard unit view.
  if (!unitTemplate) unitTemplate = MakeUnitViewTemplate();
}

void UnitSystem::OnDestroy() {
  ReleaseInstance();
}

Unit* UnitSystem::SpawnUnit() {
  Unit* view = nullptr;
  if (!free_.empty()) {
    view = free_.front();
    free_.erase(free_.begin());
  } else {
    engine::Node* created = unitTemplate ? engine::Templates::Instantiate(unitTemplate, node()) : nullptr;
    view = created ? created->GetBehaviour<Unit>() : nullptr;
    if (!view) {
      Log::Error("UnitSystem: the unit template makes no unit view");
      if (created) engine::Node::Destroy(created);
      return nullptr;
    }
  }
  busy_.push_back(view);
  view->OnSpawned(this);
  view->node()->SetActive(true);
  return view;
}

void UnitSystem::Kill(Unit* unit) {
  auto it = std::find(busy_.begin(), busy_.end(), unit);
  // Ignoring a view that is not busy keeps a repeated Kill from listing it twice as free, which
  // would hand one view to two units.
  if (it == busy_.end()) return;
  busy_.erase(it);
  free_.push_back(unit);
  unit->SetData(nullptr);
  unit->node()->SetActive(false);
}

void UnitSystem::HighLightUnits(const std::vector<UnitData*>& uds) {
  for (Unit* view : busy_) {
    if (std::find(uds.begin(), uds.end(), view->Data()) != uds.end()) view->currentColor = hightlight;
  }
}

float UnitSystem::FacingAngle(engine::Int2 direction) {
  if (direction.x == 0 && direction.y == 0) return 0;
  // Measured about the axis into the screen, so turning toward +x is positive.
  const double degrees = std::atan2(double(direction.x), double(direction.y)) * 180.0 / M_PI;
  // Diagonals come out a hair off their exact angle; -135 must stay -135.
  constexpr double kSnap = 1e6;
  return static_cast<float>(std::round(degrees * kSnap) / kSnap);
}

UnitSystem::Facing UnitSystem::FacingFor(float angle, int angles) {
  // With 4 angles, 90 gives step 2 and -90 gives step 2 mirrored. -135 gives step 3 mirrored,
  // while -150 becomes 180 and gives step 4 unmirrored.
  if (angle < kLowestSideAngle) angle = kStraightDown;
  Facing facing;
  if (angle < 0) {
    facing.mirrored = true;
    angle = -angle;
  }
  if (angles <= 0) return facing;
  const int step = static_cast<int>(RoundHalfToEven(double(angle) / kStraightDown * angles));
  // The remainder keeps the step within 0..angles, both ends included.
  facing.step = step % (angles + 1);
  return facing;
}

int UnitSystem::FrameNumber(float time, const AnimationConfig& animation) {
  if (animation.frames <= 0) return 0;
  const long long whole = static_cast<long long>(std::floor(time));
  if (animation.cycled) {
    // With 8 frames, time 19.7 gives 19 % 8 = 3. A negative time leaves a negative remainder, so
    // adding the frame count brings it back in range: -1 becomes 7.
    const long long frame = whole % animation.frames;
    return static_cast<int>(frame < 0 ? frame + animation.frames : frame);
  }
  // An animation that does not cycle holds its last frame once time runs past it.
  return static_cast<int>(std::clamp<long long>(whole, 0, animation.frames - 1));
}

void UnitSystem::AnimateUnits(float deltaTime) {
  // Walking a copy keeps the loop valid if a view is spawned or killed meanwhile.
  animating_.assign(busy_.begin(), busy_.end());
  for (Unit* view : animating_) Animate(*view, deltaTime);
}

void UnitSystem::Animate(Unit& view, float deltaTime) {
  // The colour is drawn before it is eased, so a fresh highlight shows at full strength for one
  // frame.
  if (view.sr) view.sr->color = view.currentColor;
  view.currentColor =
      engine::Rgba::Lerp(view.currentColor, view.targetColor, std::clamp(deltaTime * kTintEaseRate, 0.0f, 1.0f));

  UnitData* unit = view.Data();
  // Freeze stops the clock, facing, sprite and position, but the tint above keeps easing.
  if (!unit || unit->Holds(BuffId::Freeze)) return;

  // A unit that has not had a time step yet stands idle.
  const AnimationType animation = unit->animation == AnimationType::None ? AnimationType::Idle : unit->animation;
  const AnimationConfig* settings = nullptr;
  if (unit->Config && !unit->Config->spriteConfigLevels.empty()) {
    settings = unit->Config->spriteConfigLevels.front().animations.Find(animation);
  }
  if (!settings) settings = &kUnlistedAnimation;

  unit->time += deltaTime * kFramesPerSecond;
  const int frame = FrameNumber(unit->time, *settings);

  view.ANGLE = FacingAngle(unit->direction);
  const Facing facing = FacingFor(view.ANGLE, settings->angles);
  const engine::Vec3& flip = facing.mirrored ? vflip : vnoflip;
  if (view.sr) view.sr->node()->transform.localScale = flip;
  if (view.shadow) {
    engine::Vec3& shadowScale = view.shadow->node()->transform.localScale;
    // Only the sign follows the facing. Taking the absolute value first keeps the shadow's own
    // width and stops a mirrored shadow from flipping back on the next frame.
    shadowScale.x = std::abs(shadowScale.x) * flip.x;
  }

  const engine::SpritePtr& sprite = sprites_.Get(unit->resourceId, unit->teamID, animation, facing.step, frame);
  if (view.sr) view.sr->sprite = sprite;
  if (view.shadow) view.shadow->sprite = sprite;

  view.PlaceAtUnit();
}

}  // namespace drumfield

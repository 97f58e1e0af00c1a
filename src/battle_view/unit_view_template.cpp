/*
 * Assembles the view of one unit and wraps the recipe in a template from which the unit pool makes
 * its views. BuildUnitView creates the node tree and stores its renderers and nodes in the Unit on
 * the root; the unit and shadow pictures are left unset there. The animator controller, the two
 * tint materials and the template are function statics, made on first use and then shared, so
 * whatever differs between units belongs in each view's own renderers.
 */
#include "src/battle_view/unit_view_template.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "src/battle_view/unit.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/unit_system.h"
#include "src/framework/modules/asset_db.h"

namespace drumfield {
namespace {

using Layout = UnitViewLayout;

const std::string kTeam1MarkerSprite = "Field/team1marker";
const std::string kBarBackgroundSprite = "UI/bar_bg";
// Yellow, so the bar colour multiplies it into yellow for the player and red for enemies.
const std::string kBarFillSprite = "UI/bar_fill_yellow";
const std::string kIdleState = "Idle";
const std::string kDiggedState = "Digged";
// Both clips name this node as their target and BuildUnitView creates it under the same constant,
// so the hop lifts the picture but not the marker, shadow or health bar.
const std::string kSpriteNode = "Sprite";

// A material whose renderer colour is an added tint over `color`.
engine::MaterialPtr AddedTintMaterial(const std::string& name, engine::Rgba color) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  material->colorIsAddedTint = true;
  return material;
}

// A copy of a bar picture sized to the bar and hung above the feet on screen,
// so the lift does not depend on the camera's tilt. `pivotX` 0 keeps the
// left end in place while the fill's width changes.
engine::SpritePtr BarSprite(const std::string& path, float pivotX) {
  engine::SpritePtr loaded = AssetDB::LoadSprite(path);
  // A missing picture, or one without a size, goes back as it came: the divisions below need a
  // width and a height above zero.
  if (!loaded || loaded->rect.width <= 0 || loaded->rect.height <= 0) return loaded;
  auto bar = std::make_shared<engine::Sprite>(*loaded);
  // A picture of 160 by 25 px gets 160 / 0.8 = 200 px per unit and so a height of 0.125. The pivot
  // is a fraction of that height: -1.15 / 0.125 = -9.2, far below the picture, which therefore
  // hangs above its node.
  bar->pixelsPerUnit = loaded->rect.width / Layout::kBarWidth;
  const float height = loaded->rect.height / bar->pixelsPerUnit;
  bar->pivot = {pivotX, -Layout::kBarLift / height};
  return bar;
}

engine::SpriteRenderer* AddRenderer(engine::Node* node, int sortingOrder) {
  auto* renderer = node->AddBehaviour<engine::SpriteRenderer>();
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

// "digged": the picture hops once, then the view rests again.
std::shared_ptr<const engine::AnimatorController> UnitAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // Resting holds the picture at its place, so a hop cut short by the
    // state change does not leave it hanging.
    engine::AnimatorController::State idle;
    idle.clip.loop = true;
    engine::AnimationClip::TransformTrack still;
    still.target = kSpriteNode;
    still.position = {{0, {0, 0, 0}}};
    idle.clip.tracks.push_back(still);
    c->states[kIdleState] = idle;
    engine::AnimatorController::State digged;
    digged.clip.length = Layout::kDiggedSeconds;
    engine::AnimationClip::TransformTrack hop;
    hop.target = kSpriteNode;
    // Up 0.12 units at 0.125 s and back at 0.25 s; ending at zero, it passes into Idle without a
    // jump.
    hop.position = {{0, {0, 0, 0}}, {Layout::kDiggedSeconds / 2, {0, Layout::kDiggedHop, 0}}, {Layout::kDiggedSeconds, {0, 0, 0}}};
    digged.clip.tracks.push_back(hop);
    c->states[kDiggedState] = digged;
    c->defaultState = kIdleState;
    c->triggers.push_back(UnitData::kDiggedTrigger);
    engine::AnimatorController::Transition dig;
    dig.to = kDiggedState;
    dig.conditions.push_back({engine::AnimatorController::Condition::Kind::Trigger, UnitData::kDiggedTrigger, 0});
    c->transitions.push_back(dig);
    engine::AnimatorController::Transition rest;
    rest.from = kDiggedState;
    rest.to = kIdleState;
    // The way back has no condition: the exit time alone ends the hop, 1 being one full pass of
    // the clip.
    rest.hasExitTime = true;
    rest.exitTime = 1;
    c->transitions.push_back(rest);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

engine::Node* BuildUnitView(engine::Node* parent) {
  static const engine::MaterialPtr unitMaterial = AddedTintMaterial("UnitTint", engine::Rgba::White());
  static const engine::MaterialPtr shadowMaterial = AddedTintMaterial("UnitShadow", Layout::kShadowColor);

  engine::Node* root = engine::Node::Create("Unit", parent);
  root->AddBehaviour<engine::Animator>()->controller = UnitAnimator();
  Unit* unit = root->AddBehaviour<Unit>();

  engine::Node* marker = engine::Node::Create("Marker", root);
  marker->transform.localScale = engine::Vec3::One() * Layout::kMarkerScale;
  AddRenderer(marker, Layout::kGroundMarkOrder)->sprite = AssetDB::LoadSprite(kTeam1MarkerSprite);
  unit->team1marker = marker;

  engine::Node* shadowNode = engine::Node::Create("Shadow", root);
  // The negative height turns the picture upside down and keeps 0.3 of its size, so a figure 1.6
  // units tall gets a shadow 0.48 long before the lean.
  shadowNode->transform.localScale = {1, Layout::kShadowFlatten, 1};
  shadowNode->transform.localRotationZ = Layout::kShadowLean;
  unit->shadow = AddRenderer(shadowNode, Layout::kShadowOrder);
  unit->shadow->material = shadowMaterial;
  // The colour is an added tint, so transparent black adds nothing; the darkness comes from the
  // material.
  unit->shadow->color = engine::Rgba::Clear();

  engine::Node* spriteNode = engine::Node::Create(kSpriteNode, root);
  unit->sr = AddRenderer(spriteNode, Layout::kUnitOrder);
  unit->sr->material = unitMaterial;
  unit->sr->color = engine::Rgba::Clear();

  engine::Node* meter = engine::Node::Create("HealthMeter", root);
  engine::Node* background = engine::Node::Create("Background", meter);
  AddRenderer(background, Layout::kHealthBarOrder)->sprite = BarSprite(kBarBackgroundSprite, 0.5f);
  engine::Node* bar = engine::Node::Create("Bar", meter);
  // The fill's pivot is its left end, so its node moves half a bar to the left. Full, it spans
  // -0.4 to 0.4 like the background; at a horizontal scale of 0.5 it spans -0.4 to 0.
  bar->transform.localPosition = {-Layout::kBarWidth / 2, 0, 0};
  unit->healthBar = AddRenderer(bar, Layout::kHealthBarOrder + 1);
  unit->healthBar->sprite = BarSprite(kBarFillSprite, 0);
  unit->healthMeter = meter;
  // Starts hidden, so the bar shows only once other code activates this node.
  meter->SetActive(false);
  return root;
}

}  // namespace

engine::ObjectTemplate MakeUnitViewTemplate() {
  static const engine::ObjectTemplate objectTemplate = engine::Templates::Make("UnitView", BuildUnitView, &typeid(Unit));
  return objectTemplate;
}

UnitSystem* AddUnitSystem(engine::Node* battleNode) {
  auto* pool = battleNode->AddBehaviour<UnitSystem>();
  // Set after AddBehaviour has returned, so code that runs while the pool is being added cannot
  // use it yet.
  pool->unitTemplate = MakeUnitViewTemplate();
  return pool;
}

}  // namespace drumfield

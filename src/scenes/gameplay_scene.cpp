#include "src/scenes/gameplay_scene.h"

#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/scene/node.h"
#include "src/battle/fw_cam.h"
#include "src/battle/unit_system.h"
#include "src/battle/world.h"
#include "src/framework/game_root.h"
#include "src/scenes/battle_popups.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// The battle camera looks down on the field at this angle, from this far.
constexpr float kCameraTilt = 45;
constexpr float kCameraDistance = 20;
// The battle front sits a little above the screen's middle, leaving the
// near rows and the leader in view above the hand.
constexpr float kFrontOnScreen = 0.42f;
constexpr engine::Rgba kCameraBackground{0.22f, 0.36f, 0.18f, 1};

void AddCameraRig(engine::Node* target) {
  engine::Node* rig = engine::Node::Create("BattleCamera");
  auto* camera = rig->AddBehaviour<engine::Camera>();
  camera->tilt = kCameraTilt;
  camera->backgroundColor = kCameraBackground;
  auto* follow = rig->AddBehaviour<engine::CameraFollow>();
  follow->target = target;
  follow->distance = kCameraDistance;
  follow->screenY = kFrontOnScreen;
  rig->AddBehaviour<FWCam>();
  follow->SnapToTarget();
}

// The spot where the card hand and its drop markers join the battle:
// AddBattleHand(canvas) for the card rows and AddBattleMarkers(worldNode)
// for the cursor and cell markers.
void AddBattleControls(engine::Node* /*canvas*/, engine::Node* /*worldNode*/) {}

}  // namespace

void BuildGameplayScene(engine::Scene&) {
  engine::Node::Create("Game")->AddBehaviour<ForceInitGame>();

  engine::Node* worldNode = engine::Node::Create("World");
  // The pool first: the controller finds it when it wakes.
  worldNode->AddBehaviour<UnitSystem>();
  auto* world = worldNode->AddBehaviour<World>();
  world->target = engine::Node::Create("Target", worldNode);
  world->subTarget = engine::Node::Create("SubTarget", worldNode);

  AddCameraRig(world->target);

  engine::Node* canvas = Widgets::MakeCanvas("BattleCanvas");
  AddBattleControls(canvas, worldNode);
  BattleResultPopup::BuildAll(canvas);
  canvas->AddBehaviour<PopupManager>();
}

}  // namespace drumfield

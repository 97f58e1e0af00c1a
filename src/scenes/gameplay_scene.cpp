#include "src/scenes/gameplay_scene.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/scene/node.h"
#include "src/battle_view/battle_entity_templates.h"
#include "src/battle_view/bullet_system.h"
#include "src/battle_view/fw_cam.h"
#include "src/battle_view/statfly_system.h"
#include "src/battle_view/unit_system.h"
#include "src/battle_view/world.h"
#include "src/battle_ui/battle_hand.h"
#include "src/battle_ui/battle_hud.h"
#include "src/battle_ui/pause_key.h"
#include "src/battle_ui/pause_popup.h"
#include "src/battle_ui/player_battle_economy.h"
#include "src/battle_ui/revive_popup.h"
#include "src/campaign/battle_finish.h"
#include "src/campaign/battle_recorder.h"
#include "src/campaign/victory_popup.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/framework/modules/game_root.h"
#include "src/framework/modules/log.h"
#include "src/services/monetization.h"
#include "src/tutorial/battle_nudge_view.h"
#include "src/tutorial/focus_shadow.h"
#include "src/tutorial/hint_director.h"
#include "src/ui/panel_kit_extensions.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// The battle camera looks down on the field at this angle, from this far.
constexpr float kCameraTilt = 45;
constexpr float kCameraDistance = 20;
// The battle front sits a little above the screen's middle, leaving the
// near rows and the leader in view above the hand.
constexpr float kFrontOnScreen = 0.34f;
// The nine columns of the field with half a cell of margin on each side.
constexpr float kViewWidthUnits = 10;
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
  rig->AddBehaviour<FWCam>()->fullWidthUnits = kViewWidthUnits;
  follow->SnapToTarget();
}

// The pieces that join the battle beside the controller: the card hand and
// its drop markers, and the pools of projectiles and floating numbers. The
// pools are looked up at each call, so a hit after the scene is gone does
// nothing.
void AddBattleControls(engine::Node* canvas, engine::Node* worldNode, World& world) {
  AddBattleHand(canvas);
  AddBattleMarkers(worldNode);
  AddBulletSystem(worldNode);
  AddStatflySystem(worldNode);
  world.hooks.sendBullet = [](const WorldEvent& attack, BulletType type) {
    if (BulletSystem::Instance()) BulletSystem::Instance()->SendBullet(attack, type);
  };
  world.hooks.showFloatingNumber = [](const FloatingNumber& number, engine::Int2 cell) {
    if (StatflySystem::Instance()) StatflySystem::Instance()->Show(number.text, cell, number.color);
  };
}

// The HUD over the hand: the battle redraws it every running frame and after
// a revive; the leader's view redraws its panel through the hub.
void AddBattleHud(engine::Node* canvas, World& world) {
  BattleHUD::Build(canvas);
  world.hooks.refreshHud = [] {
    if (BattleHUD* hud = BattleHUD::Instance()) hud->Actualize();
  };
}

// The current campaign cell's field and enemies, and the player's deck.
BattleSetup CurrentBattleSetup() {
  const WorldMapData& campaign = WorldMap::Data();
  BattleSetup setup;
  setup.fieldPieces = campaign.currentChunks;
  setup.totalPieces = campaign.currentTotalChunks;
  setup.enemies = campaign.currentEnemies;
  setup.lastEnemyStandsUntil = TutorialConfig::LessonsToCome(campaign.currentLessons);
  const UnitsData& cards = Units::Data();
  setup.deck = cards.deck;
  setup.spells = cards.spellDeck;
  for (const std::vector<ResourceId>* row : {&cards.deck, &cards.spellDeck}) {
    for (ResourceId card : *row) setup.levels.Set(card, cards.levels.Find(card) ? *cards.levels.Find(card) : 0);
  }
  return setup;
}

// The victory waits for the enemies' gauge to reach its end, so the player
// sees the last enemy counted before the popup covers the battle; never
// longer than kVictoryGaugeWait.
constexpr float kVictoryGaugeWait = 0.5f;

engine::Routine AfterTheEnemyGauge(std::function<void()> show) {
  float waited = 0;
  while (waited < kVictoryGaugeWait) {
    BattleHUD* hud = BattleHUD::Instance();
    if (!hud || hud->EnemyGaugeSettled()) break;
    co_await engine::NextFrame();
    waited += engine::Time::unscaledDeltaTime();
  }
  if (BattleHUD* hud = BattleHUD::Instance()) hud->SettleEnemyGauge();
  show();
}

// Shows how the fight ended: the revive offer, or the result popup over
// the battle's end, which is committed the first time it is told (told
// again, the same result shows again and pays nothing more).
std::function<void(BattleResult)> ResultReporter() {
  auto finished = std::make_shared<std::optional<FinishPopupModel>>();
  auto waiting = std::make_shared<bool>(false);
  return [finished, waiting](BattleResult result) {
    if (result != BattleResult::LostRevivable && !*finished) *finished = FinishBattle(result == BattleResult::Won);
    auto show = [finished, result] {
      PopupManager* popups = PopupManager::Instance();
      if (!popups) {
        Log::Error("World: no popup manager to show how the battle ended");
        return;
      }
      if (result == BattleResult::LostRevivable) {
        popups->Open<RevivePopup>();
      } else {
        popups->Open<VictoryPopup>(**finished);
      }
    };
    World* world = World::Instance();
    if (result != BattleResult::Won || !world) return show();
    // Told again while the gauge still runs: the one popup on its way is enough.
    if (*waiting) return;
    *waiting = true;
    engine::Scheduler::Start(AfterTheEnemyGauge([show, waiting] {
                               *waiting = false;
                               show();
                             }),
                             world);
  };
}

// What the battle is handed and tells: its set-up from the campaign and the
// cards, the player's balances, the screens and advertisements over it, the
// tutorial's focus, and where the log of a battle goes in development runs.
void ConnectBattle(World& world, const std::function<void(BattleResult)>& showResult) {
  BattleHooks& hooks = world.hooks;
  hooks.setup = CurrentBattleSetup;
  world.SetEconomy(std::make_unique<PlayerBattleEconomy>(world.Core()));
  hooks.reportResult = showResult;
  hooks.rewardedAdReady = [] { return Monetization::HaveRewarded(); };
  World* self = &world;
  hooks.popupOpen = [self] { return PanelKitExtensions::IsPopupOpened(self); };
  hooks.adShowing = [] { return Monetization::IsShowingAd(); };
  hooks.focusShown = [] { return FocusShadow::IsShown(); };
  hooks.keepLog = BattleRecorder::Keep;
}

// The result, revive and pause popups under `canvas`, hidden, and the back
// key that pauses.
void AddBattlePopups(engine::Node* canvas, const std::function<void(BattleResult)>& showResult) {
  VictoryPopup::Build(canvas, VictoryPopup::kVictoryName, "battle.victory");
  VictoryPopup::Build(canvas, VictoryPopup::kDefeatName, "battle.defeat");
  // Giving up loses the battle, which then shows its defeat.
  RevivePopup::Build(canvas)->GetBehaviour<RevivePopup>()->gaveUp = [showResult] {
    if (World* world = World::Instance()) {
      world->Concede();
    } else {
      showResult(BattleResult::Lost);
    }
  };
  PausePopup::Build(canvas);
  canvas->AddBehaviour<PauseKey>();
}

}  // namespace

void BuildGameplayScene(engine::Scene&) {
  engine::Node::Create("Game")->AddBehaviour<ForceInitGame>();

  engine::Node* worldNode = engine::Node::Create("World");
  // The pool first: the controller finds it when it wakes.
  worldNode->AddBehaviour<UnitSystem>();
  auto* world = worldNode->AddBehaviour<World>();
  world->target = engine::Node::Create("Target", worldNode);
  world->subTarget = engine::Node::Create("SubTarget", worldNode);
  // One reporter per battle: it remembers the battle's end once committed.
  const std::function<void(BattleResult)> showResult = ResultReporter();
  ConnectBattle(*world, showResult);

  AddCameraRig(world->target);

  engine::Node* canvas = Widgets::MakeCanvas("BattleCanvas");
  AddBattleControls(canvas, worldNode, *world);
  AddBattleHud(canvas, *world);
  // Over the battle, under its popups.
  BattleNudgeView::Build(canvas);
  AddBattlePopups(canvas, showResult);
  canvas->AddBehaviour<PopupManager>();
  HintDirector::AddToScene(TutorialConfig::kBattleSet);
}

}  // namespace drumfield

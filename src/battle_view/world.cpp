#include "src/battle_view/world.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "src/battle_view/battle_atlas.h"
#include "src/battle_view/chunk.h"
#include "src/battle_view/floor_decor.h"
#include "src/battle/location_data.h"
#include "src/battle_view/unit.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/unit_system.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/formats.h"

namespace drumfield {
namespace {

// An effect object of the battle scene, seen through a weak link: once the
// object is destroyed (after its lifetime, or with the scene) moving it does
// nothing, so a tween that outlives it is harmless.
class NodeEffect : public BattleEffect {
 public:
  explicit NodeEffect(engine::Node* node) : node_(node) {}
  engine::Vec3 GetPosition() const override { return node_ ? node_->WorldPosition() : position_; }
  void SetPosition(engine::Vec3 position) override {
    position_ = position;
    if (auto* node = node_.Get()) node->SetWorldPosition(position);
  }
  engine::Vec3 GetScale() const override { return node_ ? node_->transform.localScale : scale_; }
  void SetScale(engine::Vec3 scale) override {
    scale_ = scale;
    if (auto* node = node_.Get()) node->transform.localScale = scale;
  }

 private:
  engine::Weak<engine::Node> node_;
  engine::Vec3 position_{};
  engine::Vec3 scale_ = engine::Vec3::One();
};

// The effect templates live under this folder.
constexpr const char* kFxFolder = "Fx\\";
// The floor under the leader and the rows before the first field piece.
constexpr const char* kGroundTemplate = "Field/start";

}  // namespace

World::World() : core_(std::make_unique<BattleCore>(static_cast<BattlePresentation*>(this))) {
  core_->onStatus = [this](BattleCore::Status status) { OnStatus(status); };
}

World::~World() { tornDown_ = true; }

void World::Awake() {
  RegisterInstance();
  us = node()->GetBehaviour<UnitSystem>();
}

void World::Start() {
  engine::Weak<World> self = this;
  Game::Init()
      .Then([self] {
        if (World* world = self.Get(); world && !world->tornDown_) world->StartBattle();
      })
      .Catch([](const engine::Error& error) { Log::Error("World: the game did not start: " + engine::ErrorText(error)); });
}

void World::SetEconomy(std::unique_ptr<BattleEconomy> economy) {
  economy_ = std::move(economy);
  core_->SetEconomy(economy_.get());
}

void World::StartBattle() {
  const BattleSetup setup = hooks.setup ? hooks.setup() : BattleSetup{};
  Music::Play(kBattleMusic, true);
  PrepareUnitFrames(setup);
  LayGround();
  // The battle's own stream starts from the session's, so a seeded run
  // fights the same battle again.
  core_->Start(setup, pieces_.LoadAll(setup.fieldPieces), engine::Random::NextBits());
  if (!engine::Application::platform().IsHeadless()) BattleAtlas::AdoptFieldPictures(*node());
  MoveTarget();
}

void World::PrepareUnitFrames(const BattleSetup& setup) {
  // Unit frames are composed from their drawings on first use, about a
  // millisecond each. A windowed run composes every frame of this battle's
  // units now, while the loading curtain still covers the scene, so the fight
  // never stalls on one, and packs them onto the battle's atlas; headless
  // runs draw the same frames on first use, each from its own texture.
  if (engine::Application::platform().IsHeadless()) return;
  // Each side is drawn in its own colour, so each side's frames are prepared.
  auto distinct = [](std::vector<std::string> units) {
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    return units;
  };
  std::vector<std::string> players{ResourceIdName(ResourceId::HumanLeader)};
  for (ResourceId id : setup.deck) players.push_back(ResourceIdName(id));
  std::vector<std::string> enemies;
  for (const EnemySpawnInfo& enemy : setup.enemies) enemies.push_back(ResourceIdName(enemy.unit));
  BattleAtlas::Prepare(distinct(std::move(players)), distinct(std::move(enemies)));
}

void World::LayGround() {
  if (engine::ObjectTemplate ground = engine::Templates::Find(kGroundTemplate)) {
    ground_ = engine::Templates::Instantiate(ground, node());
  }
}

void World::LayFieldPiece(const std::string& name, int row) {
  engine::ObjectTemplate piece = engine::Templates::Find(name);
  engine::Node* chunkNode = piece ? engine::Templates::Instantiate(piece, node()) : nullptr;
  if (!chunkNode) return;
  chunkNode->transform.localPosition = {0, 0, float(row)};
  if (!firstPieceLaid_) MatchGroundToFirstPiece(ground_, chunkNode);
  firstPieceLaid_ = true;
}

void World::MatchGroundToFirstPiece(engine::Node* ground, engine::Node* firstPiece) {
  // The leader's ground wears the first piece's floor, so a snowy field does
  // not begin on a strip of summer grass.
  FloorDecor* groundFloor = ground ? ground->GetBehaviourInChildren<FloorDecor>(true) : nullptr;
  FloorDecor* pieceFloor = firstPiece->GetBehaviourInChildren<FloorDecor>(true);
  if (!groundFloor || !pieceFloor || !pieceFloor->sprite) return;
  groundFloor->sprite = pieceFloor->sprite;
  groundFloor->ApplySprite();
}

bool World::IsCovered() const {
  return (hooks.popupOpen && hooks.popupOpen()) || (hooks.adShowing && hooks.adShowing());
}

void World::Update() {
  const bool covered = IsCovered();
  // A development shortcut: never in a release build, never over another popup.
  if (engine::Application::isDevelopmentBuild() && !covered && engine::Input::GetKeyDown(kWinKey)) {
    if (core_->IsRunning()) {
      core_->DeclareVictory();
    } else {
      Report(BattleResult::Won);
    }
    return;
  }
  if (engine::Application::isDevelopmentBuild() && !covered && engine::Input::GetKeyDown(kLoseKey)) {
    core_->DeclareDefeat();
    return;
  }
  if (!IsRunning() || covered) return;
  if (hooks.refreshHud) hooks.refreshHud();
  const bool standStill = hooks.focusShown && hooks.focusShown();
  if (us) us->AnimateUnits(standStill ? 0 : engine::Time::deltaTime());
}

void World::FixedUpdate() {
  if (!core_->IsRunning() || IsCovered()) return;
  core_->HoldUnits(hooks.focusShown && hooks.focusShown());
  core_->Step();
  MoveTarget();
}

void World::OnStatus(BattleCore::Status status) {
  switch (status) {
    case BattleCore::Status::Won: Report(BattleResult::Won); break;
    case BattleCore::Status::Lost: Report(BattleResult::Lost); break;
    case BattleCore::Status::LeaderFallen:
      if (hooks.rewardedAdReady && hooks.rewardedAdReady()) {
        Report(BattleResult::LostRevivable);
      } else {
        core_->Concede();
      }
      break;
    case BattleCore::Status::NotStarted:
    case BattleCore::Status::Running: break;
  }
}

void World::Report(BattleResult result) {
  if (hooks.reportResult) hooks.reportResult(result);
  if (result != BattleResult::LostRevivable) KeepLog();
}

void World::KeepLog() {
  if (hooks.keepLog && IsRunning()) hooks.keepLog(core_->Log());
}

void World::MoveTarget() {
  if (target) target->transform.localPosition = {0, 0, float(core_->Location().battleFront)};
}

void World::OnDestroy() {
  if (!tornDown_) KeepLog();
  tornDown_ = true;
  ReleaseInstance();
}

UnitView* World::SpawnUnitView() { return us ? us->SpawnUnit() : nullptr; }

void World::ShowBullet(const WorldEvent& attack, BulletType type) {
  if (hooks.sendBullet) hooks.sendBullet(attack, type);
}

void World::PlaySound(const std::string& name, float volume) { Sound::Play(name, volume); }

FloatingNumber World::FloatingNumberFor(double amount, int teamID) {
  const bool gain = amount > 0;
  const bool bad = gain != (teamID == kPlayerTeam);
  std::string text = (gain ? "+" : "") + Formats::General(std::fabs(amount));
  return {text, bad ? redColor : engine::Rgba{1, 1, 1, 1}};
}

void World::HealthChanged(UnitData& ud, double amount) {
  if (!hooks.showFloatingNumber) return;
  hooks.showFloatingNumber(FloatingNumberFor(amount, ud.teamID), ud.position);
}

void World::Revive() {
  core_->Revive();
  if (hooks.refreshHud) hooks.refreshHud();
  for (UnitData* unit : core_->Location().units) {
    if (unit->IsPlayerLeader() && unit->avatar) unit->avatar->Actualize();
  }
}

engine::Node* World::FocusCell(std::optional<engine::Int2> cell) {
  if (cell && subTarget) subTarget->transform.localPosition = CellToWorld(*cell);
  return subTarget;
}

engine::Node* World::FocusAnyFreePos() { return FocusCell(core_->FreeCellAheadOfLeader()); }

engine::Node* World::FocusAnyEnemy() { return FocusCell(core_->NearestToFront(kEnemyTeam)); }

engine::Node* World::FocusAnyFriend() { return FocusCell(core_->NearestToFront(kPlayerTeam)); }

engine::Node* World::FxNode(const std::string& fx, engine::Vec3 pos) {
  engine::ObjectTemplate effect = engine::Templates::Find(kFxFolder + fx);
  if (!effect) {
    Log::Error("World: no effect " + std::string(kFxFolder) + fx);
    return nullptr;
  }
  engine::Node* created = engine::Templates::Instantiate(effect, node());
  if (!created) return nullptr;
  created->SetWorldPosition(pos);
  engine::Node::DestroyAfter(created, kFxLifetime);
  return created;
}

std::shared_ptr<BattleEffect> World::DrawFx(const std::string& fx, engine::Vec3 pos) {
  engine::Node* created = FxNode(fx, pos);
  if (!created) return nullptr;
  return std::make_shared<NodeEffect>(created);
}

std::shared_ptr<BattleEffect> World::Fx(const std::string& fx, engine::Vec3 pos) { return DrawFx(fx, pos); }

}  // namespace drumfield

/*
 * Runs one battle from its set-up to its result. Awake() creates the battle state; Start() waits
 * for the game, and StartBattle() then lays out pieces, marks decor, places both sides and starts
 * the think routine. These steps feed each other through finalCursorPosition_, obstacles_ and the
 * state behind location_. From then on Update() adds mana and advances simulated time per frame,
 * while Think() updates the thinkables and checks the result at its own interval. Other scene
 * parts are reached through optional hooks, tested before they are called. Delayed work passes
 * through Delay() and Tween(), which fall silent once tornDown_ is set.
 */
#include "src/battle/world.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "src/art/art_asset_provider.h"
#include "src/battle/chunk.h"
#include "src/battle/decor.h"
#include "src/battle/floor_decor.h"
#include "src/battle/grid_space.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit.h"
#include "src/battle/unit_data.h"
#include "src/battle/unit_system.h"
#include "src/framework/core/rounding.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/text/formats.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/log.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"

namespace drumfield {
namespace {

// An effect object of the battle scene, seen through a weak link: once the
// object is destroyed (after its lifetime, or with the scene) moving it does
// nothing, so a tween that outlives it is harmless.
class NodeEffect : public BattleEffect {
 public:
  explicit NodeEffect(engine::Node* node) : node_(node) {}
  // While the node exists its real position is read, so moves made elsewhere show too. Afterwards
  // the last position set through this object is returned, or zero if there was none.
  engine::Vec3 GetPosition() const override { return node_ ? node_->WorldPosition() : position_; }
  void SetPosition(engine::Vec3 position) override {
    // Stored even when the node is gone, so that GetPosition() still agrees with the last call.
    position_ = position;
    if (auto* node = node_.Get()) node->SetWorldPosition(position);
  }
  // Scale is the node's local one, while the position above is in world space.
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

World::World() = default;

World::~World() {
  // Set before the members are destroyed, so that a callback reached while they go finds IsAlive()
  // false.
  tornDown_ = true;
}

void World::Awake() {
  RegisterInstance();
  us = node()->GetBehaviour<UnitSystem>();
  // Created this early because Location(), Progress() and others dereference location_ without a
  // test; they need Awake() to have run.
  location_ = std::make_unique<LocationData>(*this);
  location_->world = this;
}

void World::Start() {
  // The game may finish starting after this battle has been left, so the callback holds a weak
  // link and also checks IsAlive() before it touches the world.
  engine::Weak<World> self = this;
  Game::Init()
      .Then([self] {
        if (World* world = self.Get(); world && world->IsAlive()) world->StartBattle();
      })
      .Catch([](const engine::Error& error) { Log::Error("World: the game did not start: " + engine::ErrorText(error)); });
}

void World::SetEconomy(std::unique_ptr<BattleEconomy> economy) {
  economy_ = std::move(economy);
  // The state keeps a plain pointer, so it must be renewed whenever economy_ is replaced. An
  // economy set before Awake() has no state to join yet; StartBattle() hands it over.
  if (location_) location_->economy = economy_.get();
}

// The order matters. LayOutField() fixes the field's last row, which enemy placement and the path
// grid need; MarkObstacles() must come before PlaceEnemies(), which skips blocked cells; the front
// is calculated once both sides stand. running_ is set last, so Update() leaves a half-built
// battle alone.
void World::StartBattle() {
  setup_ = setup ? setup() : BattleSetup{};
  location_->economy = economy_.get();
  if (economy_) economy_->StartBattle(kMaxMana);
  mana_ = kMaxMana;
  Music::Play(kBattleMusic, true);

  PrepareUnitFrames();
  location_->Restore();
  LayOutField();
  MarkObstacles();
  PlaceEnemies();
  location_->pathFinder.Initialize(-kFieldWidth / 2, kPathGridFirstRow, kFieldWidth,
                                   finalCursorPosition_ + kPathGridRowsPastField);
  PlaceLeader();
  location_->RecalculateBattleFront();
  MoveTarget();
  running_ = true;
  StartRoutine(Think());
}

void World::PrepareUnitFrames() {
  // Unit frames are composed from their drawings on first use, about a
  // millisecond each. A windowed run composes every frame of this battle's
  // units now, while the loading curtain still covers the scene, so the fight
  // never stalls on one; headless runs draw the same frames on first use.
  if (engine::Application::platform().IsHeadless()) return;
  // Each side is drawn in its own colour, so each side's frames are prepared.
  auto prepare = [](std::vector<std::string> units, int team) {
    // std::unique removes only neighbouring duplicates, hence the sort. A deck of B, A, B becomes
    // A, B and no unit is prepared twice.
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    PrepareUnitSprites(units, team);
  };
  // HumanLeader is listed even when the deck names another leader, since PlaceLeader() falls back
  // to it for an empty deck.
  std::vector<std::string> players{ResourceIdName(ResourceId::HumanLeader)};
  for (ResourceId id : setup_.deck) players.push_back(ResourceIdName(id));
  std::vector<std::string> enemies;
  for (const EnemySpawnInfo& enemy : setup_.enemies) enemies.push_back(ResourceIdName(enemy.unit));
  prepare(std::move(players), kPlayerTeam);
  prepare(std::move(enemies), kEnemyTeam);
}

void World::LayOutField() {
  // z is the row where the next piece starts. Pieces of height 10 and 12 stand at rows 4 and 14,
  // and the field then ends at row 26.
  int z = kFirstChunkRow;
  engine::Node* groundNode = nullptr;
  if (engine::ObjectTemplate ground = engine::Templates::Find(kGroundTemplate)) {
    groundNode = engine::Templates::Instantiate(ground, node());
  }
  if (setup_.fieldPieces.empty()) {
    if (setup_.totalPieces > 0) {
      Log::Error("World: the battle cell names no field pieces; the field ends at row " + std::to_string(z));
    }
  } else {
    // Whoever filled in the set-up, a longer field would stall every path search.
    const int pieces = std::min(setup_.totalPieces, InputLimits::kMaxChunksPerCell);
    for (int i = 0; i < pieces; ++i) {
      // Drawn anew for each place, so the same piece can appear several times in one field.
      const int pick = engine::Random::Range(0, int(setup_.fieldPieces.size()));
      const std::string& name = setup_.fieldPieces[size_t(pick)];
      engine::ObjectTemplate piece = engine::Templates::Find(name);
      if (!piece) {
        Log::Error("World: no field piece " + name);
        // A name that is not found still uses up its turn but leaves z alone: the next piece
        // closes the gap and the field comes out shorter.
        continue;
      }
      engine::Node* chunkNode = engine::Templates::Instantiate(piece, node());
      if (!chunkNode) continue;
      chunkNode->transform.localPosition = {0, 0, float(z)};
      // Tested by row and not by index, so the ground is matched to the first piece actually
      // placed, even if earlier picks were not found.
      if (z == kFirstChunkRow) MatchGroundToFirstPiece(groundNode, chunkNode);
      if (auto* chunk = chunkNode->GetBehaviourInChildren<Chunk>(true)) z += chunk->height;
    }
  }
  finalCursorPosition_ = z;
}

void World::MatchGroundToFirstPiece(engine::Node* ground, engine::Node* firstPiece) {
  // The leader's ground wears the first piece's floor, so a snowy field does
  // not begin on a strip of summer grass.
  FloorDecor* groundFloor = ground ? ground->GetBehaviourInChildren<FloorDecor>(true) : nullptr;
  // Either floor may be missing, as may the ground itself; the ground then keeps the sprite it
  // has.
  FloorDecor* pieceFloor = firstPiece->GetBehaviourInChildren<FloorDecor>(true);
  if (!groundFloor || !pieceFloor || !pieceFloor->sprite) return;
  groundFloor->sprite = pieceFloor->sprite;
  groundFloor->ApplySprite();
}

void World::MarkObstacles() {
  std::vector<Decor*> decor;
  node()->CollectBehavioursInChildren(decor);
  for (Decor* d : decor) {
    const engine::Int2 cell = GridSpace::WorldToCell(d->node()->WorldPosition());
    // Decor is centred on its cell and reaches half its size, rounded down, to either side: width
    // 3 and height 1 block dx -1 to 1 in one row, three cells.
    const int halfW = d->width / 2;
    const int halfH = d->height / 2;
    for (int dy = -halfH; dy <= halfH; ++dy) {
      for (int dx = -halfW; dx <= halfW; ++dx) obstacles_[{cell.x + dx, cell.y + dy}] = true;
    }
  }
  location_->pathFinder.RefreshObstacles();
}

void World::PlaceEnemies() {
  std::vector<engine::Int2> cells;
  // A field without pieces ends at row 4, before the first enemy row 8, so no cell is collected
  // and the first enemy to be placed ends the method with the message below.
  for (int y = kFirstEnemyRow; y <= finalCursorPosition_; ++y) {
    for (int x = -kFieldWidth / 2; x <= kFieldWidth / 2; ++x) {
      if (!IsObstacle({x, y})) cells.push_back({x, y});
    }
  }
  // Shuffling the cells once and taking them in turn gives random places without two enemies
  // sharing a cell, and without retries.
  std::vector<engine::Int2> free = Randomize(cells);
  size_t next = 0;
  for (const EnemySpawnInfo& info : setup_.enemies) {
    for (int i = 0; i < info.count; ++i) {
      if (next >= free.size()) {
        Log::Message("World: no free cell left for the remaining enemies");
        return;
      }
      location_->Spawn(free[next++], info.unit, info.level, kEnemyTeam, kEnemyFacing);
    }
  }
}

void World::PlaceLeader() {
  const std::vector<ResourceId>& deck = setup_.deck;
  ResourceId leaderId = ResourceId::HumanLeader;
  if (deck.empty()) {
    Log::Error("World: the deck is empty; the battle is led by the HumanLeader");
  } else {
    // The first card of the deck is the leader.
    leaderId = deck.front();
  }
  UnitData& leader = location_->Spawn(kLeaderCell, leaderId, kLeaderLevel, kPlayerTeam, kLeaderFacing);
  if (leader.avatar) leader.avatar->Actualize();
}

engine::Routine World::Think() {
  co_await engine::Seconds(kThinkStartDelay);
  // Tested before the wait, so the tick that empties the list still gets its result check before
  // the routine ends.
  while (!location_->thinkables.empty()) {
    co_await engine::Seconds(kThinkInterval);
    location_->UpdateThinkables();
    CheckResult();
  }
}

void World::Report(BattleResult result) {
  if (reportResult) reportResult(result);
}

void World::MoveTarget() {
  if (target) target->transform.localPosition = {0, 0, float(location_->battleFront)};
}

// With attackers left, the battle goes on while the leader lives and is lost otherwise. Without
// them it is won, whether or not the leader still stands.
void World::CheckResult() {
  const auto [leaderAlive, enemyAttackers] = location_->GetStanding();
  // Front and camera target are brought up to date before the popup test, so they stay current
  // even while no result may be reported.
  location_->RecalculateBattleFront();
  MoveTarget();
  if (Covered()) return;
  if (enemyAttackers) {
    if (leaderAlive) return;
    // Without the hook no advertisement counts as ready, and the loss is final.
    const bool revivable = rewardedAdReady && rewardedAdReady();
    Report(revivable ? BattleResult::LostRevivable : BattleResult::Lost);
    return;
  }
  Report(BattleResult::Won);
}

void World::Update() {
  const bool covered = Covered();
  // A development shortcut: never in a release build, never over another popup.
  if (engine::Application::isDevelopmentBuild() && !covered && engine::Input::GetKeyDown(kWinKey)) {
    Report(BattleResult::Won);
    return;
  }
  // Until StartBattle() has finished there is no laid-out field to advance.
  if (!running_) return;
  const bool standStill = focusShown && focusShown();
  if (covered) return;
  // Unscaled time keeps the refill at one point per 5 seconds whatever the time scale: a 0.05
  // second frame adds 0.01, and an empty store fills to 8 in 40 seconds. Mana also grows while the
  // tutorial focus holds the units still.
  AddMana(engine::Time::unscaledDeltaTime() / kSecondsPerMana);
  if (refreshHud) refreshHud();
  // The search allowance is set again on each running frame, before simulated time moves on.
  location_->pathFinder.SetQuote(kPathSearchesPerFrame);
  const float dt = engine::Time::deltaTime();
  // Simulation gets two thirds of the frame time and animation the whole: of 0.03 seconds, 0.02 go
  // here and 0.03 to AnimateUnits(). Standing still passes 0 to both rather than skipping the
  // calls.
  location_->UpdateTime(standStill ? 0 : dt / kSimulationSlowdown);
  if (us) us->AnimateUnits(standStill ? 0 : dt);
}

void World::OnDestroy() {
  tornDown_ = true;
  running_ = false;
  ReleaseInstance();
}

// Capped at the top only: 7.9 plus 0.3 gives 8, and the surplus is lost.
void World::AddMana(float m) { mana_ = std::min(kMaxMana, mana_ + m); }

float World::Progress() const {
  // Before the field is laid out its end is 0, which would be a division by zero. Afterwards a
  // front at row 10 of 40 gives 0.25.
  return finalCursorPosition_ == 0 ? 0 : float(location_->battleFront) / float(finalCursorPosition_);
}

float World::EnemyProgress() const {
  // With nothing placed there is nothing left to beat.
  if (location_->enemies == 0) return 1;
  // Both counts are converted first, since whole-number division would give 0 until the last kill:
  // 5 of 20 is 0.25.
  return float(location_->enemiesKilled) / float(location_->enemies);
}

bool World::IsObstacle(engine::Int2 p) const {
  // Columns beyond the field count as blocked, but rows are not limited here; callers bound those
  // themselves, as PlaceEnemies() does.
  if (p.x < -kFieldWidth / 2 || p.x > kFieldWidth / 2) return true;
  return obstacles_.GetValue(p);
}

UnitView* World::SpawnUnitView() { return us ? us->SpawnUnit() : nullptr; }

void World::SendBullet(const WorldEvent& attack, BulletType type) {
  if (sendBullet) {
    // A connected hook takes over the whole flight, including the delivery of the hit.
    sendBullet(attack, type);
    return;
  }
  // Without projectile views the hit simply arrives after the flight.
  WorldEvent hit = attack;
  // The event is copied because the caller's reference need not last for the flight. A target that
  // died meanwhile is skipped, and Delay() drops the hit if the battle is torn down.
  Delay(kBulletFlightSeconds).Then([hit]() mutable {
    if (hit.target && hit.target->IsAlive()) hit.target->RecieveEvent(hit);
  });
}

void World::PlaySound(const std::string& name, float volume) { Sound::Play(name, volume); }

World::FloatingNumber World::FloatingNumberFor(double amount, int teamID) {
  const bool gain = amount > 0;
  // Red when exactly one holds: the change is a gain, or the unit is the player's. Player -5 and
  // enemy +3 are red; player +3 and enemy -5 are white. A loss is written without its sign, as 5.
  const bool bad = gain != (teamID == kPlayerTeam);
  std::string text = (gain ? "+" : "") + Formats::General(std::fabs(amount));
  return {text, bad ? redColor : engine::Rgba{1, 1, 1, 1}};
}

void World::HealthChanged(UnitData& ud, double amount) {
  if (!showFloatingNumber) return;
  showFloatingNumber(FloatingNumberFor(amount, ud.teamID), ud.position);
}

void World::Revive() {
  mana_ = kMaxMana;
  if (UnitData* leader = location_->GetLeader()) {
    leader->patched[StatId::Health] = 0;
    // Asked for directly, because Update() does not refresh the HUD while a popup covers the
    // battle.
    if (refreshHud) refreshHud();
    if (leader->avatar) leader->avatar->Actualize();
  }
}

engine::Node* World::FocusAnyFreePos() {
  if (UnitData* leader = location_->GetLeader(); leader && subTarget) {
    // A leader at (2, 10) gives (2, 14) as the point to search from. Without a leader the focus
    // node stays where it was and is still returned.
    const engine::Int2 near = leader->position + engine::Int2{0, kFreePosAheadOfLeader};
    const engine::Int2 cell = location_->FindFreePositionNearPoint(near, ResourceId::Peasant);
    subTarget->transform.localPosition = CellToWorld(cell);
  }
  return subTarget;
}

engine::Node* World::FocusAnyEnemy() {
  // Distance is measured from the middle column of the battle front, not from the leader. If no
  // enemy is found, the focus node keeps its place.
  UnitData* enemy = location_->GetClosest({0, location_->battleFront},
                                          [](const UnitData& u) { return u.teamID == kEnemyTeam; });
  if (enemy && subTarget) subTarget->transform.localPosition = CellToWorld(enemy->position);
  return subTarget;
}

engine::Node* World::FocusAnyFriend() {
  UnitData* friendUnit = location_->GetClosest({0, location_->battleFront},
                                               [](const UnitData& u) { return u.teamID == kPlayerTeam; });
  if (friendUnit && subTarget) subTarget->transform.localPosition = CellToWorld(friendUnit->position);
  return subTarget;
}

engine::Node* World::FxNode(const std::string& fx, engine::Vec3 pos) {
  engine::ObjectTemplate effect = engine::Templates::Find(kFxFolder + fx);
  if (!effect) {
    Log::Error("World: no effect " + std::string(kFxFolder) + fx);
    return nullptr;
  }
  engine::Node* created = engine::Templates::Instantiate(effect, node());
  if (!created) return nullptr;
  created->SetWorldPosition(pos);
  // The scene removes the node after kFxLifetime, so a caller must not keep the returned pointer
  // for longer.
  engine::Node::DestroyAfter(created, kFxLifetime);
  return created;
}

std::shared_ptr<BattleEffect> World::Fx(const std::string& fx, engine::Vec3 pos) {
  engine::Node* created = FxNode(fx, pos);
  if (!created) return nullptr;
  return std::make_shared<NodeEffect>(created);
}

engine::Promise<> World::Delay(float seconds) {
  engine::Promise<> done;
  engine::Weak<World> self = this;
  // Common:: is spelled out because a plain Delay() would call this override again. If the world
  // is gone by then, the promise stays unresolved and its follow-up does not run.
  Common::Delay(seconds).Then([self, done]() mutable {
    if (World* world = self.Get(); world && world->IsAlive()) done.Resolve();
  });
  return done;
}

engine::Promise<> World::Tween(std::function<void(float)> update, float duration) {
  engine::Promise<> done;
  engine::Weak<World> self = this;
  // Each step is checked, not just the end, since the world can go in the middle of a tween and
  // update may use what belongs to it.
  auto guarded = [self, update = std::move(update)](float t) {
    if (World* world = self.Get(); world && world->IsAlive()) update(t);
  };
  Common::Tween(std::move(guarded), duration).Then([self, done]() mutable {
    if (World* world = self.Get(); world && world->IsAlive()) done.Resolve();
  });
  return done;
}

}  // namespace drumfield

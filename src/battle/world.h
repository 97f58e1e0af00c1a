#pragma once
#include <memory>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "src/battle/battle_hooks.h"
#include "src/battle/battle_host.h"
#include "src/battle/location_data.h"
#include "src/battle/map.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

class UnitData;
class UnitSystem;

// The controller of one battle: lays out the field from its set-up, places
// enemies and the leader, runs the frame update (mana, time, views) and the
// think routine with its result check, and offers the coordinates, effects
// and floating numbers that units, spells and the hand use.
class World : public Common, public BattleHost, public SingleInstance<World> {
 public:
  static constexpr float kMaxMana = 8;
  // Mana comes back at one point per this many seconds of real time.
  static constexpr float kSecondsPerMana = 5;
  // Simulated time runs at this fraction of frame time.
  static constexpr float kSimulationSlowdown = 1.5f;
  static constexpr float kThinkStartDelay = 1;
  static constexpr float kThinkInterval = 0.05f;
  static constexpr float kFxLifetime = 3;
  // A projectile's flight before its hit lands.
  static constexpr float kBulletFlightSeconds = 0.5f;
  // The field's first piece starts at this row; the leader stands at kLeaderCell.
  static constexpr int kFirstChunkRow = 4;
  static constexpr int kFirstEnemyRow = 8;
  static inline const engine::Int2 kLeaderCell{0, -5};
  static inline const engine::Rgba redColor{1, 0.6f, 0.6f, 1};

  static constexpr const char* kBattleMusic = "music0";
  // The development key that wins the battle at once.
  static constexpr const char* kWinKey = "w";
  // The path grid reaches this row behind the leader and this many rows past the field.
  static constexpr int kPathGridFirstRow = -20;
  static constexpr int kPathGridRowsPastField = 5;
  // The free cell the tutorial points at lies this many rows ahead of the leader.
  static constexpr int kFreePosAheadOfLeader = 4;
  static constexpr int kPathSearchesPerFrame = 1;
  static inline const engine::Int2 kEnemyFacing{0, -1};
  static inline const engine::Int2 kLeaderFacing{0, 1};
  static constexpr int kLeaderLevel = 1;

  // The text and colour of the floating number a health change shows.
  struct FloatingNumber {
    std::string text;
    engine::Rgba color;
  };
  // Damage to the player's units and healing of enemies are red; the rest white.
  static FloatingNumber FloatingNumberFor(double amount, int teamID);

  // The node the battle camera follows; stands at (0, 0, battleFront).
  engine::Node* target = nullptr;
  // The focus of tutorial hints.
  engine::Node* subTarget = nullptr;
  UnitSystem* us = nullptr;

  // Where the battle's pieces owned by other scene behaviours join it; the
  // scene builder connects them. Each may stay empty.
  // Shows a floating number rising from a cell (the floating-number pool).
  std::function<void(const FloatingNumber& number, engine::Int2 cell)> showFloatingNumber;
  // Flies a projectile (the projectile pool). Without one the hit simply
  // lands kBulletFlightSeconds later.
  std::function<void(const WorldEvent& attack, BulletType type)> sendBullet;
  // Redraws the battle HUD: every frame no popup is open, and after a revive.
  std::function<void()> refreshHud;
  // The battle to lay out, asked for once the game has started (the records
  // it comes from are loaded by then). Without one the field is bare and the
  // HumanLeader stands alone.
  std::function<BattleSetup()> setup;
  // Told how the fight ended, at every think tick that finds it over while
  // no popup is open, and by the development win key (the scene shows the
  // result there, which covers the battle).
  std::function<void(BattleResult result)> reportResult;
  // Whether a rewarded advertisement is ready: a fallen leader is then revivable.
  std::function<bool()> rewardedAdReady;
  // Whether a popup covers the battle: it then stands still, gains no mana and
  // asks no result.
  std::function<bool()> popupOpen;
  // Whether the tutorial's focus overlay is up: the units then stand still.
  std::function<bool()> focusShown;

  World();
  ~World() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The balances the battle pays into; joins the battle state too.
  void SetEconomy(std::unique_ptr<BattleEconomy> economy);

  float GetMana() const { return mana_; }
  void SpendMana(float m) { mana_ -= m; }
  void AddMana(float m);
  double GetMaxMana() const { return kMaxMana; }

  // The battle state; exists from creation on.
  LocationData& Location() { return *location_; }
  float Progress() const;
  float EnemyProgress() const;
  int FinalCursorPosition() const { return finalCursorPosition_; }
  // Whether the battle has been laid out and runs.
  bool IsRunning() const { return running_; }

  void HealthChanged(UnitData& ud, double amount);
  void Revive();
  engine::Node* FocusAnyFreePos();
  engine::Node* FocusAnyEnemy();
  engine::Node* FocusAnyFriend();

  // BattleHost
  bool IsObstacle(engine::Int2 p) const override;
  UnitView* SpawnUnitView() override;
  void SendBullet(const WorldEvent& attack, BulletType type) override;
  void PlaySound(const std::string& name) override { PlaySound(name, 1); }
  void PlaySound(const std::string& name, float volume) override;
  std::shared_ptr<BattleEffect> Fx(const std::string& fx, engine::Vec3 pos) override;
  using BattleWorld::Fx;
  engine::Promise<> Delay(float seconds) override;
  engine::Promise<> Tween(std::function<void(float)> update, float duration) override;
  // The scene object of an effect, for callers inside the scene.
  engine::Node* FxNode(const std::string& fx, engine::Vec3 pos);

 private:
  void StartBattle();
  void PrepareUnitFrames();
  void LayOutField();
  static void MatchGroundToFirstPiece(engine::Node* ground, engine::Node* firstPiece);
  void MarkObstacles();
  void PlaceEnemies();
  void PlaceLeader();
  engine::Routine Think();
  void CheckResult();
  void Report(BattleResult result);
  bool Covered() const { return popupOpen && popupOpen(); }
  void MoveTarget();
  // False once the battle is torn down: scheduled work then does nothing.
  bool IsAlive() const { return !tornDown_; }

  // Never compiled: only decor cells are ever written.
  mutable Map<bool> obstacles_;
  float mana_ = kMaxMana;
  int finalCursorPosition_ = 0;
  // Before the battle state, which points at it, so it outlives that state.
  std::unique_ptr<BattleEconomy> economy_;
  std::unique_ptr<LocationData> location_;
  BattleSetup setup_;
  bool running_ = false;
  bool tornDown_ = false;
};

}  // namespace drumfield

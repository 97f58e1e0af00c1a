#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "src/battle/battle_core.h"
#include "src/battle/battle_hooks.h"
#include "src/battle/battle_presentation.h"
#include "src/battle_view/field_pieces.h"
#include "src/battle/location_data.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

class UnitData;
class UnitSystem;

// The battle scene's side of one battle. Its battle core holds the rules and
// the clock; the controller starts the core once the game is up, steps it on
// every fixed step unless a popup or an advertisement covers the battle,
// and shows what the core does: the field pieces, unit views, projectiles,
// effects, sounds and floating numbers, the camera on the front, the HUD.
// What the Parts of the game ask of the battle (mana, the location, revive,
// progress, the tutorial's focus points) it answers from the core.
class World : public Common, public SingleInstance<World>, private BattlePresentation {
 public:
  static constexpr float kFxLifetime = 3;
  static inline const engine::Rgba redColor{1, 0.6f, 0.6f, 1};
  static constexpr const char* kBattleMusic = "music0";
  // The development keys that win, and lose, the battle at once.
  static constexpr const char* kWinKey = "w";
  static constexpr const char* kLoseKey = "l";

  // Damage to the player's units and healing of enemies are red; the rest white.
  static FloatingNumber FloatingNumberFor(double amount, int teamID);

  // The node the battle camera follows; stands at (0, 0, battleFront).
  engine::Node* target = nullptr;
  // The focus of tutorial hints.
  engine::Node* subTarget = nullptr;
  // The unit system: the pool of unit views on the same scene object.
  UnitSystem* us = nullptr;
  // What the scene builder connects the battle to.
  BattleHooks hooks;

  World();
  ~World() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // The balances the battle pays into.
  void SetEconomy(std::unique_ptr<BattleEconomy> economy);

  // The rules and the clock of this battle; exists from creation on.
  BattleCore& Core() { return *core_; }
  const BattleCore& Core() const { return *core_; }

  float GetMana() const { return core_->GetMana(); }
  void SpendMana(float m) { core_->SpendMana(m); }
  void AddMana(float m) { core_->AddMana(m); }
  double GetMaxMana() const { return core_->GetMaxMana(); }

  LocationData& Location() { return core_->Location(); }
  float Progress() const { return core_->Progress(); }
  float EnemyProgress() const { return core_->EnemyProgress(); }
  int FinalCursorPosition() const { return core_->FinalRow(); }
  // Whether the battle has been laid out.
  bool IsRunning() const { return core_->GetStatus() != BattleCore::Status::NotStarted; }
  // Whether a popup or an advertisement covers the battle: time then stands still.
  bool IsCovered() const;

  void HealthChanged(UnitData& ud, double amount);
  // Brings the player's leaders back (the core's revive) and redraws them and the HUD.
  void Revive();
  // The player gave the fallen leader up: the battle is lost.
  void Concede() { core_->Concede(); }
  engine::Node* FocusAnyFreePos();
  engine::Node* FocusAnyEnemy();
  engine::Node* FocusAnyFriend();
  // Moves the tutorial's target node onto `cell`, when there is one, and returns it.
  engine::Node* FocusCell(std::optional<engine::Int2> cell);

  bool IsObstacle(engine::Int2 p) const { return core_->IsObstacle(p); }
  engine::Vec3 CellToWorld(engine::Int2 cell) const { return core_->CellToWorld(cell); }
  // An effect the battle keeps, drawn under this controller's node; null
  // when there is no such effect template.
  std::shared_ptr<BattleEffect> Fx(const std::string& fx, engine::Vec3 pos);
  std::shared_ptr<BattleEffect> Fx(const std::string& fx, engine::Int2 cell) {
    return Fx(fx, core_->CellToWorld(cell));
  }
  // The scene object of an effect, for callers inside the scene.
  engine::Node* FxNode(const std::string& fx, engine::Vec3 pos);

 private:
  // BattlePresentation
  UnitView* SpawnUnitView() override;
  void ShowBullet(const WorldEvent& attack, BulletType type) override;
  void PlaySound(const std::string& name, float volume) override;
  std::shared_ptr<BattleEffect> DrawFx(const std::string& name, engine::Vec3 position) override;
  void LayFieldPiece(const std::string& name, int row) override;

  void StartBattle();
  void PrepareUnitFrames(const BattleSetup& setup);
  void LayGround();
  static void MatchGroundToFirstPiece(engine::Node* ground, engine::Node* firstPiece);
  void OnStatus(BattleCore::Status status);
  void Report(BattleResult result);
  void KeepLog();
  void MoveTarget();

  // Before the core, which points at it, so it outlives the core.
  std::unique_ptr<BattleEconomy> economy_;
  std::unique_ptr<BattleCore> core_;
  FieldPieces pieces_;
  engine::Node* ground_ = nullptr;
  bool firstPieceLaid_ = false;
  bool tornDown_ = false;
};

}  // namespace drumfield

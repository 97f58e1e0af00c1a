#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "src/battle/battle_clock.h"
#include "src/battle/battle_host.h"
#include "src/battle/battle_log.h"
#include "src/battle/battle_setup.h"
#include "src/battle/card_refusal.h"
#include "src/battle/map.h"
#include "src/economy/resource_id.h"

namespace drumfield {

class BattleEconomy;
class BattlePresentation;
class LocationData;
struct FieldPiece;

// One card of the battle's hand as the battle keeps it.
struct BattleCard {
  ResourceId id = ResourceId::None;
  int level = 0;
  double manaPrice = 0;
  // Seconds the card waits after each play, and what is left of the wait.
  float maxCooldown = 0;
  float cooldown = 0;
  bool spell = false;
  // Times it was played in this battle.
  int plays = 0;
};

// The rules and the clock of one battle, and the one door for the player's
// actions. It lays out the field, places the enemies and the leader, keeps
// the mana and every card's cooldown, and advances on fixed steps: time for
// every unit, projectiles and spells, and a decision for one unit every think
// interval followed by the result check. A card is played only through
// `Play`, which asks `Refusal` first; the battle scene, the simulator's bots
// and a replay all use it, so all three are held to the same rules and a
// battle given the same seed and the same plays on the same steps ends the
// same way wherever it runs. Every accepted action is kept in its log.
//
// It decides and draws nothing: views, projectiles in flight, effects and
// sounds go to its presentation, which may be absent.
class BattleCore : public BattleHost {
 public:
  static constexpr float kMaxMana = 8;
  // Mana comes back at one point per this many seconds.
  static constexpr float kSecondsPerMana = 5;
  // Units move at this fraction of the battle's time.
  static constexpr float kSimulationSlowdown = 1.5f;
  // The first decision comes this long after the start plus one think interval.
  static constexpr float kThinkStartDelay = 1;
  static constexpr float kThinkInterval = 0.05f;
  // Every step is one of the engine's fixed steps.
  static constexpr float kStepSeconds = engine::Time::kFixedDeltaTime;
  static constexpr int kPathSearchesPerStep = 1;
  // The field's first piece starts at this row; enemies stand from kFirstEnemyRow on.
  static constexpr int kFirstChunkRow = 4;
  static constexpr int kFirstEnemyRow = 8;
  // The path grid reaches this row behind the leader and this many rows past the field.
  static constexpr int kPathGridFirstRow = -20;
  static constexpr int kPathGridRowsPastField = 5;
  static inline const engine::Int2 kLeaderCell{0, -5};
  static inline const engine::Int2 kEnemyFacing{0, -1};
  static inline const engine::Int2 kLeaderFacing{0, 1};
  static constexpr int kLeaderLevel = 1;
  // The free cell the tutorial has the player drop a unit on lies this many rows ahead of the leader.
  static constexpr int kFreeCellAheadOfLeader = 4;
  static constexpr float kBulletFlightSeconds = BattleClock::kBulletFlightSeconds;

  enum class Status {
    NotStarted,
    Running,
    // The leader has fallen with enemy attackers left: nothing moves until
    // it is revived or the player concedes.
    LeaderFallen,
    Won,
    Lost,
  };

  // A field piece the battle laid, and the row it starts at.
  struct LaidPiece {
    std::string name;
    int row = 0;
  };

  explicit BattleCore(BattlePresentation* presentation = nullptr);
  ~BattleCore() override;
  BattleCore(const BattleCore&) = delete;
  BattleCore& operator=(const BattleCore&) = delete;

  // Where kills are paid (none pays nothing); the economy must outlive the battle.
  void SetEconomy(BattleEconomy* economy);
  // Whether kills and plays count in the player's lifetime statistics;
  // simulated battles, which may run on several threads at once, leave them alone.
  void SetCountsStatistics(bool counts);

  // Fights `setup` with every draw from `seed`: lays out the field (the
  // piece named `setup.fieldPieces[i]` is `pieces[i]`, null when there is no
  // such piece), places the enemies and the leader and deals the hand.
  void Start(const BattleSetup& setup, const std::vector<const FieldPiece*>& pieces, uint64_t seed);

  // One fixed step: mana, cooldowns, the units' time, projectiles and
  // spells, then the decisions that are due, each followed by the result
  // check. Nothing happens unless the battle runs.
  void Step();
  // While held, units stand still (their time does not pass) but mana,
  // cooldowns and decisions go on: the tutorial's focus overlay holds them.
  void HoldUnits(bool held);
  bool UnitsHeld() const { return unitsHeld_; }

  // Why `card` could not be played on `cell` now; none when it could.
  std::optional<CardRefusal> Refusal(ResourceId card, engine::Int2 cell) const;
  // Why `card` could not be played on any cell now: not in the hand, the
  // battle not running, still recharging or too dear.
  std::optional<CardRefusal> Refusal(ResourceId card) const;
  // Plays `card` on `cell` when nothing refuses it: pays its price, starts
  // its cooldown, acts (a unit is placed, a spell cast) and counts the
  // spawn. A refused card changes nothing.
  std::optional<CardRefusal> Play(ResourceId card, engine::Int2 cell);
  // The cell a drop on `cell` plays `card` on: on the field, and for a unit
  // no further than the front row.
  engine::Int2 Aim(ResourceId card, engine::Int2 cell) const;
  // The furthest row `card` may be dropped on.
  int LastRowFor(ResourceId card) const;
  // Whether the mana pays for `card`.
  bool CanAfford(ResourceId card) const;
  // The card of the hand, or null.
  const BattleCard* Card(ResourceId card) const;
  // What a card costs: the built-in catalogue's price.
  static double PriceOf(ResourceId card);
  const std::vector<BattleCard>& Hand() const { return hand_; }
  // A cell a Peasant could be placed on just ahead of the player's leader;
  // none without a leader.
  std::optional<engine::Int2> FreeCellAheadOfLeader() const;
  // The cell of the unit of `team` nearest the front's middle; none when the
  // team has nobody on the field.
  std::optional<engine::Int2> NearestToFront(int team) const;
  // Unit cards (not spells) played in this battle.
  int UnitsPlayed() const;
  // Times `card` was played in this battle.
  int PlaysOf(ResourceId card) const;

  // The hint of a lesson has been shown. Once every lesson the set-up waits
  // for has been asked for, the battle's last enemy may fall.
  void LessonAsked(const std::string& lesson);
  // The lessons still waited for.
  const std::vector<std::string>& LessonsAwaited() const { return awaited_; }

  float GetMana() const { return mana_; }
  // No check: plays go through `Play`, which checks first.
  void SpendMana(float m) { mana_ -= m; }
  void AddMana(float m);
  double GetMaxMana() const { return kMaxMana; }

  // Brings every leader of the player back to full health with full mana;
  // a battle waiting on its fallen leader runs again.
  void Revive();
  // The fallen leader stays dead: the battle is lost.
  void Concede();
  // Decided at once (the development win key).
  void DeclareVictory();
  // The player's leader falls at once (the development lose key): a revive
  // may still be offered.
  void DeclareDefeat();

  Status GetStatus() const { return status_; }
  bool IsRunning() const { return status_ == Status::Running; }
  bool IsOver() const { return status_ == Status::Won || status_ == Status::Lost; }
  // False once the think routine has ended (nobody left to decide).
  bool IsThinking() const { return thinking_; }
  int64_t Steps() const { return steps_; }
  double Seconds() const { return double(steps_) * kStepSeconds; }
  int CardsPlayed() const { return cardsPlayed_; }
  int BulletsSent() const { return clock_.BulletsSent(); }

  LocationData& Location() { return *location_; }
  const LocationData& Location() const { return *location_; }
  // The row where the laid-out field ends.
  int FinalRow() const { return finalRow_; }
  const std::vector<LaidPiece>& LaidPieces() const { return laidPieces_; }
  float Progress() const;
  float EnemyProgress() const;

  // The battle as it can be played again: its seed, set-up and every
  // accepted action; and its end once decided.
  const BattleLog& Log() const { return log_; }
  // A hash of everything that decides how the battle goes on: the step,
  // mana, cooldowns, counters and every unit's cell, state, health and buffs.
  uint64_t Digest() const;

  // Told whenever the battle is decided or its leader falls.
  std::function<void(Status)> onStatus;

  // BattleHost
  bool IsObstacle(engine::Int2 cell) const override;
  UnitView* SpawnUnitView() override;
  void SendBullet(const WorldEvent& attack, BulletType type) override;
  void PlaySound(const std::string& name) override { PlaySound(name, 1); }
  void PlaySound(const std::string& name, float volume) override;
  std::shared_ptr<BattleEffect> Fx(const std::string& name, engine::Vec3 position) override;
  using BattleWorld::Fx;
  engine::Promise<> Delay(float seconds) override;
  engine::Promise<> Tween(std::function<void(float)> update, float duration) override;

 private:
  void DealHand(const BattleSetup& setup);
  void LayOutField(const BattleSetup& setup, const std::vector<const FieldPiece*>& pieces);
  void PlaceEnemies(const BattleSetup& setup);
  void PlaceLeader(const BattleSetup& setup);
  void CheckResult();
  void SetStatus(Status status);
  void Record(BattleLogEntry::Kind kind, ResourceId card = ResourceId::None, engine::Int2 cell = {});
  BattleCard* FindCard(ResourceId card);

  BattlePresentation* presentation_;
  BattleClock clock_;
  // Never compiled: only blocked cells are ever written.
  mutable Map<bool> obstacles_;
  std::unique_ptr<LocationData> location_;
  std::vector<BattleCard> hand_;
  std::vector<LaidPiece> laidPieces_;
  std::vector<std::string> awaited_;
  BattleLog log_;
  Status status_ = Status::NotStarted;
  float mana_ = kMaxMana;
  int finalRow_ = 0;
  int64_t steps_ = 0;
  // Battle time and the time of the next decision, in whole microseconds, so
  // decisions fall on the same steps however long the battle runs.
  int64_t elapsedMicros_ = 0;
  int64_t nextThinkMicros_ = 0;
  bool thinking_ = false;
  bool unitsHeld_ = false;
  int cardsPlayed_ = 0;
};

// The status as a word of the battle log ("won", "lost", ...).
const char* BattleStatusName(BattleCore::Status status);

}  // namespace drumfield

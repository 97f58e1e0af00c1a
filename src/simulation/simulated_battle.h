#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/enemy_spawn_info.h"
#include "src/battle/headless_battle_host.h"
#include "src/battle/location_data.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

struct FieldPiece;

// The player's side of a simulated battle: the unit deck (its first card
// leads), the spell deck and every card's level.
struct SimulatedDeck {
  std::vector<ResourceId> units;
  std::vector<ResourceId> spells;
  HashTable<ResourceId, int> levels;

  int LevelOf(ResourceId card) const;
};

// The battle of one map cell: its enemies and the pieces its field is laid
// out from (`totalPieces` random picks among `pieces`).
struct SimulatedCell {
  std::vector<EnemySpawnInfo> enemies;
  std::vector<const FieldPiece*> pieces;
  int totalPieces = 0;
};

struct BattleOutcome {
  bool won = false;
  // The battle ran into the time limit; counted as lost.
  bool timedOut = false;
  float seconds = 0;
  // Share of the leader's health left at the end, 0..1.
  double leaderHealth = 0;
  int cardsPlayed = 0;
  double manaUnspent = 0;
};

// Why the hand turned a card down; None when the card was played.
enum class CardPlayRefusal { None, NoSuchCard, NotEnoughMana, CoolingDown, PastFront, OutsideField, NotPerformed };

// One battle without a scene, stepped frame by frame like the battle scene
// steps it: mana regenerates, cards cool down, units advance and one unit
// thinks every think interval. The hand plays cards under the rules of the
// battle's card rows: the price within the mana, no card while it cools
// down, units dropped no further than the front row, and a card whose act
// is refused costs nothing.
class SimulatedBattle {
 public:
  // Real seconds of one frame of the stepped battle.
  static constexpr float kFrameSeconds = 1.0f / 60;
  // A battle still running after this long is called off as lost.
  static constexpr float kMaxBattleSeconds = 300;

  struct Card {
    ResourceId id = ResourceId::None;
    int level = 1;
    double manaPrice = 0;
    float maxCooldown = 0;
    float cooldown = 0;
    bool spell = false;
  };

  // What the hand saw when asked to play: for checking the rules from outside.
  struct PlayAttempt {
    Card card;
    engine::Int2 cell;
    float manaBefore = 0;
    int battleFront = 0;
    CardPlayRefusal refusal = CardPlayRefusal::None;
  };

  // Lays out the field, places the enemies and the leader; every random
  // choice of the battle comes from `seed`.
  SimulatedBattle(const SimulatedCell& cell, const SimulatedDeck& deck, uint64_t seed);
  ~SimulatedBattle();
  SimulatedBattle(const SimulatedBattle&) = delete;
  SimulatedBattle& operator=(const SimulatedBattle&) = delete;

  const std::vector<Card>& Hand() const { return hand_; }
  bool IsReady(const Card& card) const { return card.manaPrice <= mana_ && card.cooldown <= 0; }
  float Mana() const { return mana_; }
  float Seconds() const { return seconds_; }
  LocationData& Location() { return *location_; }
  const LocationData& Location() const { return *location_; }
  // The last row of the laid-out field.
  int FinalRow() const { return finalRow_; }
  bool IsObstacle(engine::Int2 cell) const { return host_.IsObstacle(cell); }

  // Plays card `index` of the hand at `cell`.
  CardPlayRefusal Play(size_t index, engine::Int2 cell);
  // One frame; nothing happens once the battle is over.
  void Step();
  bool IsOver() const { return over_; }
  BattleOutcome Outcome() const;

  // Told of every play asked for, refused or not.
  std::function<void(const PlayAttempt&)> observer;

 private:
  void LayOutField(const SimulatedCell& cell);
  void PlaceEnemies(const SimulatedCell& cell);
  void CheckResult();

  HeadlessBattleHost host_;
  std::unique_ptr<LocationData> location_;
  std::vector<Card> hand_;
  float mana_ = 0;
  float seconds_ = 0;
  float sinceThink_ = 0;
  int finalRow_ = 0;
  int cardsPlayed_ = 0;
  bool over_ = false;
  bool won_ = false;
  bool timedOut_ = false;
};

}  // namespace drumfield

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_core.h"
#include "src/battle/enemy_spawn_info.h"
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
// out from (`totalPieces` random picks among `pieces`). Pieces read from the
// scene's templates carry their names; a piece without one is named by its place.
struct SimulatedCell {
  std::vector<EnemySpawnInfo> enemies;
  std::vector<const FieldPiece*> pieces;
  std::vector<std::string> pieceNames;
  int totalPieces = 0;
  // The lessons the battle waits for before its last enemy may fall, when
  // it is fought by a bot that is shown the tutorial's hints.
  std::vector<std::string> lessons;
};

struct BattleOutcome {
  bool won = false;
  // The battle ran into the time limit; counted as lost.
  bool timedOut = false;
  float seconds = 0;
  // Share of the leader's health left at the end, 0..1.
  double leaderHealth = 0;
  // The tutorial's lessons the bot was asked for before the end.
  int lessonsAsked = 0;
  int cardsPlayed = 0;
  double manaUnspent = 0;
  // Mana paid for the cards played, and the part of it paid for spells.
  double manaSpent = 0;
  double spellManaSpent = 0;
  // Health the enemies lost, out of what they had at the start.
  double enemyHealthRemoved = 0;
};

// One battle without a scene: the battle core the battle scene runs, stepped
// one fixed step at a time, with no advertisement to revive a fallen leader.
// The bots play through the core's own door, so every rule of the hand (the
// price within the mana, no card while it cools down, units no further than
// the front row, spells only where something takes them) holds for them.
class SimulatedBattle {
 public:
  // Seconds of one step of the battle.
  static constexpr float kStepSeconds = BattleCore::kStepSeconds;
  // A battle still running after this long is called off as lost.
  static constexpr float kMaxBattleSeconds = 300;

  using Card = BattleCard;

  // What the hand saw when asked to play: for checking the rules from outside.
  struct PlayAttempt {
    Card card;
    engine::Int2 cell;
    float manaBefore = 0;
    int battleFront = 0;
    std::optional<CardRefusal> refusal;
  };

  // Lays out the field, places the enemies and the leader; every random
  // choice of the battle comes from `seed`. With `taught`, the battle waits
  // for the cell's lessons, as a first battle under the tutorial does.
  SimulatedBattle(const SimulatedCell& cell, const SimulatedDeck& deck, uint64_t seed, bool taught = false);
  ~SimulatedBattle();
  SimulatedBattle(const SimulatedBattle&) = delete;
  SimulatedBattle& operator=(const SimulatedBattle&) = delete;

  const std::vector<Card>& Hand() const { return core_.Hand(); }
  bool IsReady(const Card& card) const { return !core_.Refusal(card.id); }
  float Mana() const { return core_.GetMana(); }
  float Seconds() const { return float(core_.Seconds()); }
  LocationData& Location() { return core_.Location(); }
  const LocationData& Location() const { return core_.Location(); }
  BattleCore& Core() { return core_; }
  const BattleCore& Core() const { return core_; }
  // The last row of the laid-out field.
  int FinalRow() const { return core_.FinalRow(); }
  bool IsObstacle(engine::Int2 cell) const { return core_.IsObstacle(cell); }

  // Plays card `index` of the hand at `cell`; none when it was played.
  std::optional<CardRefusal> Play(size_t index, engine::Int2 cell);
  // One step; nothing happens once the battle is over.
  void Step();
  bool IsOver() const { return over_; }
  BattleOutcome Outcome() const;

  // Told of every play asked for, refused or not.
  std::function<void(const PlayAttempt&)> observer;

 private:
  double EnemyHealthLeft() const;

  BattleCore core_;
  bool over_ = false;
  bool timedOut_ = false;
  double manaSpent_ = 0;
  double spellManaSpent_ = 0;
  double enemyHealthAtStart_ = 0;
};

}  // namespace drumfield

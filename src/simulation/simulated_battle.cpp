/*
 * Runs one battle on the battle core without a scene and keeps the tallies the core is not asked
 * for. The constructor turns cell and deck into the core's setup and notes the enemies' health; a
 * caller then alternates Play and Step until the battle is over and reads Outcome.
 */
#include "src/simulation/simulated_battle.h"

#include <algorithm>

#include "src/battle/unit_data.h"

namespace drumfield {

using engine::Int2;

namespace {

// A field piece named by its place in the cell, for pieces made by hand.
std::string PieceName(const SimulatedCell& cell, size_t index) {
  if (index < cell.pieceNames.size()) return cell.pieceNames[index];
  return "piece" + std::to_string(index);
}

BattleSetup SetupOf(const SimulatedCell& cell, const SimulatedDeck& deck, bool taught) {
  BattleSetup setup;
  for (size_t i = 0; i < cell.pieces.size(); ++i) setup.fieldPieces.push_back(PieceName(cell, i));
  // Without pieces the cell's own count is ignored, since there is nothing to pick from.
  setup.totalPieces = cell.pieces.empty() ? 0 : cell.totalPieces;
  setup.enemies = cell.enemies;
  setup.deck = deck.units;
  setup.spells = deck.spells;
  setup.levels = deck.levels;
  if (taught) setup.lastEnemyStandsUntil = cell.lessons;
  return setup;
}

}  // namespace

int SimulatedDeck::LevelOf(ResourceId card) const {
  // A card without an entry has level 0.
  const int* level = levels.Find(card);
  return level ? *level : 0;
}

SimulatedBattle::SimulatedBattle(const SimulatedCell& cell, const SimulatedDeck& deck, uint64_t seed, bool taught) {
  core_.SetCountsStatistics(false);
  core_.Start(SetupOf(cell, deck, taught), cell.pieces, seed);
  // Has to follow Start, which puts the enemies on the field.
  enemyHealthAtStart_ = EnemyHealthLeft();
}

double SimulatedBattle::EnemyHealthLeft() const {
  double health = 0;
  for (const UnitData* unit : core_.Location().units) {
    if (unit->teamID != kPlayerTeam && unit->IsAlive()) health += std::max(0.0, unit->GetStat(StatId::Health));
  }
  return health;
}

SimulatedBattle::~SimulatedBattle() = default;

std::optional<CardRefusal> SimulatedBattle::Play(size_t index, Int2 cell) {
  PlayAttempt attempt;
  attempt.cell = cell;
  attempt.manaBefore = core_.GetMana();
  attempt.battleFront = core_.Location().battleFront;
  if (over_ || index >= Hand().size()) {
    attempt.refusal = over_ ? CardRefusal::NotRunning : CardRefusal::NotInHand;
  } else {
    // Copied before the play, so the price charged below is this card's even if playing changes
    // the hand.
    attempt.card = Hand()[index];
    attempt.refusal = core_.Play(attempt.card.id, cell);
    if (!attempt.refusal) {
      manaSpent_ += attempt.card.manaPrice;
      if (attempt.card.spell) spellManaSpent_ += attempt.card.manaPrice;
    }
  }
  // Runs after the attempt is settled, so the observer sees the mana from before and the refusal
  // from after.
  if (observer) observer(attempt);
  return attempt.refusal;
}

void SimulatedBattle::Step() {
  if (over_) return;
  core_.Step();
  // There is no advertisement to revive with.
  if (core_.GetStatus() == BattleCore::Status::LeaderFallen) core_.Concede();
  // Checked before the time limit, so a battle decided on the step that reaches 300 seconds keeps
  // its result.
  if (core_.IsOver()) {
    over_ = true;
  } else if (!core_.IsThinking() || core_.Seconds() >= kMaxBattleSeconds) {
    // Nobody decides any more, or it takes too long: nothing will change.
    over_ = timedOut_ = true;
  }
}

BattleOutcome SimulatedBattle::Outcome() const {
  BattleOutcome outcome;
  outcome.won = core_.GetStatus() == BattleCore::Status::Won;
  outcome.timedOut = timedOut_;
  outcome.seconds = float(core_.Seconds());
  outcome.cardsPlayed = core_.CardsPlayed();
  outcome.manaUnspent = core_.GetMana();
  outcome.manaSpent = manaSpent_;
  outcome.spellManaSpent = spellManaSpent_;
  // Enemies starting with 500 health and left with 120 give 380; a total above the start gives 0.
  outcome.enemyHealthRemoved = std::max(0.0, enemyHealthAtStart_ - EnemyHealthLeft());
  if (const UnitData* leader = core_.Location().GetLeader()) {
    const double max = leader->GetMaxStat(StatId::Health);
    // A leader at 30 of 120 health gives 0.25. Without a leader the share stays 0.
    outcome.leaderHealth = max > 0 ? std::clamp(leader->GetStat(StatId::Health) / max, 0.0, 1.0) : 0;
  }
  return outcome;
}

}  // namespace drumfield

/*
 * Measures what a card adds for its mana by simulating many battles with it and comparing them
 * with a baseline fought without it. `Measure` queues two baseline jobs and one job per card for
 * each level, runs them all, and reads the outcomes back by position, so the queueing and the
 * reading loop must keep the same order. `Evaluate` turns one card's outcomes into a ratio with an
 * interval. The verdict on strict losses comes last, because it compares the finished intervals of
 * all cards.
 */
#include "src/simulation/card_trials.h"

#include <algorithm>
#include <cmath>

#include "src/battle/objects_config_library.h"
#include "src/battle/units_config.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield {

namespace {

// z of the two-sided 95 % interval.
constexpr double kInterval95 = 1.959963984540054;

// An id without a definition counts as a unit card.
bool IsSpell(ResourceId card) {
  auto definition = ObjectsConfigLibrary::Definition(card);
  return definition && definition->HasTag(UnitTag::Spell);
}

// The leader alone, or with the spells' escort, and then `card` (None: no card).
SimulatedDeck TrialDeck(ResourceId card, int level, bool escorted) {
  SimulatedDeck deck;
  deck.units = {ResourceId::HumanLeader};
  // The leader's card stays at 1 at each trial level; only the escort and the tried card follow
  // `level`.
  deck.levels.Set(ResourceId::HumanLeader, 1);
  if (escorted) {
    deck.units.push_back(CardTrials::kSpellEscort);
    deck.levels.Set(CardTrials::kSpellEscort, level);
  }
  if (card == ResourceId::None) return deck;
  if (IsSpell(card)) {
    deck.spells.push_back(card);
  } else {
    deck.units.push_back(card);
  }
  deck.levels.Set(card, level);
  return deck;
}

// A spell is charged its own mana only, since the escort is paid for in the same battles and would
// drag the spell's value down. A unit trial has no other paid card in the hand.
double ManaPaidForTheCard(const BattleOutcome& o, bool spell) { return spell ? o.spellManaSpent : o.manaSpent; }

// The ratio of the summed gains to the summed mana, with its interval by the
// delta method: battles in which little was paid weigh little.
CardTrialResult Evaluate(const std::vector<BattleOutcome>& outcomes, double baseline, int level, bool spell) {
  CardTrialResult result;
  result.level = level;
  if (outcomes.empty()) return result;
  const double n = double(outcomes.size());
  double gained = 0, spent = 0, wins = 0;
  for (const BattleOutcome& o : outcomes) {
    // The baseline is a mean over its own battles, so a single battle can add a negative gain.
    gained += o.enemyHealthRemoved - baseline;
    spent += ManaPaidForTheCard(o, spell);
    wins += o.won ? 1 : 0;
  }
  result.winRate = wins / n;
  // Without mana spent there is no ratio: value and interval stay 0, but the win rate is kept.
  if (spent <= 0) return result;
  result.value = gained / spent;
  const double meanSpent = spent / n;
  double variance = 0;
  for (const BattleOutcome& o : outcomes) {
    // How far a battle lies from the common ratio, in units of value. Gains of 30 and 10 for 10
    // mana each give a value of 2, distances of 1 and -1, and a half width of 1.96 * sqrt(2 / 1 /
    // 2) = 1.96.
    const double z = (o.enemyHealthRemoved - baseline - result.value * ManaPaidForTheCard(o, spell)) / meanSpent;
    variance += z * z;
  }
  // One battle shows no spread and would divide by zero, so its interval shrinks to the value
  // itself.
  const double half = n > 1 ? kInterval95 * std::sqrt(variance / (n - 1) / n) : 0;
  result.low = result.value - half;
  result.high = result.value + half;
  return result;
}

}  // namespace

SimulatedCell CardTrials::ReferenceCell(const std::vector<const FieldPiece*>& pieces, int level) {
  SimulatedCell cell;
  // The pack has the level of the cards tried against it, so its strength moves with theirs.
  for (const ReferenceEnemy& enemy : kReferencePack) cell.enemies.push_back({enemy.unit, level, enemy.count});
  cell.pieces = pieces;
  cell.totalPieces = kReferencePieces;
  return cell;
}

std::vector<ResourceId> CardTrials::TriedCards() {
  const UnitsConfig& config = UnitsConfigInUse();
  std::vector<ResourceId> cards;
  for (ResourceId id : config.playerUnits) {
    auto definition = ObjectsConfigLibrary::Definition(id);
    if (definition && !definition->HasTag(UnitTag::Leader)) cards.push_back(id);
  }
  for (ResourceId id : config.playerSpells) {
    if (ObjectsConfigLibrary::Definition(id)) cards.push_back(id);
  }
  return cards;
}

std::vector<CardValue> CardTrials::Measure(const std::vector<const FieldPiece*>& pieces, int runs, int threads,
                                           uint64_t seed) {
  const std::vector<ResourceId> cards = TriedCards();
  // Per level: the leader alone and the spells' escort alone first, then
  // every card; all meet the same battles.
  std::vector<SimulationJob> jobs;
  for (int level : kLevels) {
    const SimulatedCell cell = ReferenceCell(pieces, level);
    // One seed for all jobs of a level, so that a card and its baseline differ by the card rather
    // than by the draws.
    const uint64_t levelSeed = SimulationRunner::MixSeed(seed, uint64_t(level));
    // The leader alone has nothing to play, so the idle bot is enough; the escort has to be
    // played, which takes the greedy one.
    jobs.push_back({cell, TrialDeck(ResourceId::None, level, false), BotKind::Idle, runs, levelSeed});
    jobs.push_back({cell, TrialDeck(ResourceId::None, level, true), BotKind::Greedy, runs, levelSeed});
    for (ResourceId card : cards)
      jobs.push_back({cell, TrialDeck(card, level, IsSpell(card)), BotKind::Greedy, runs, levelSeed});
  }
  const auto outcomes = SimulationRunner::Run(jobs, threads);

  std::vector<CardValue> values;
  for (ResourceId card : cards) {
    CardValue value;
    value.card = card;
    if (auto definition = ObjectsConfigLibrary::Definition(card)) {
      value.manaPrice = definition->manaPrice;
      value.unlockWorld = definition->unlockWorld;
      value.spell = definition->HasTag(UnitTag::Spell);
    }
    // Kept in the order of `cards`, which the reading loop below relies on.
    values.push_back(value);
  }
  auto meanRemoved = [](const std::vector<BattleOutcome>& outcomes) {
    double removed = 0;
    for (const BattleOutcome& o : outcomes) removed += o.enemyHealthRemoved;
    // The divisor is at least 1, so a baseline without battles gives 0.
    return removed / double(std::max<size_t>(1, outcomes.size()));
  };
  // Walks the outcomes as they were queued. With 20 cards, the first level takes jobs 0 and 1 as
  // baselines and 2 to 21 for the cards; the second level starts at 22.
  size_t job = 0;
  for (int level : kLevels) {
    const double alone = meanRemoved(outcomes[job++]);
    const double escortAlone = meanRemoved(outcomes[job++]);
    for (CardValue& value : values)
      value.levels.push_back(Evaluate(outcomes[job++], value.spell ? escortAlone : alone, level, value.spell));
  }
  JudgeStrictLosses(values);
  return values;
}

void CardTrials::JudgeStrictLosses(std::vector<CardValue>& cards) {
  for (CardValue& card : cards) {
    // An earlier verdict is wiped first, so the same cards can be judged again.
    card.beatenBy = ResourceId::None;
    card.lostAtLevel = 0;
    // Stops after the first level with a loss, so `lostAtLevel` names the earliest one in the
    // list.
    for (size_t l = 0; l < card.levels.size() && !card.IsStrictLoss(); ++l) {
      const CardTrialResult& mine = card.levels[l];
      // A rival must have its low end above this card's high end, and each one found raises the
      // bar. Against a high of 2.0, rivals with lows of 1.9, 2.5 and 3.1 leave the last one named.
      double best = mine.high;
      for (const CardValue& other : cards) {
        // Only strictly cheaper cards count, which also keeps a card from being compared with
        // itself.
        if (other.spell != card.spell || other.manaPrice >= card.manaPrice || l >= other.levels.size()) continue;
        const CardTrialResult& theirs = other.levels[l];
        if (theirs.level == mine.level && theirs.low > best) {
          best = theirs.low;
          card.beatenBy = other.card;
          card.lostAtLevel = mine.level;
        }
      }
    }
  }
}

}  // namespace drumfield

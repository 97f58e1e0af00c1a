#include "src/simulation/battle_bot.h"

#include <algorithm>
#include <vector>

#include "src/battle/objects_config_library.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/battle/battle_core.h"
#include "src/simulation/card_worth.h"
#include "src/simulation/simulated_battle.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/battle_lessons.h"
#include "src/tutorial/battle_nudge.h"
#include "src/tutorial/tutorial_step.h"

namespace drumfield {

using engine::Int2;

namespace {

// Named apart from the simulated battle's constant, which may share its unity batch.
constexpr int kBotHalfField = BattleHost::kFieldWidth / 2;
// Enemies this close to a unit of ours are fighting it.
constexpr int kEngageDistance = 2;
// A damage spell is worth its price on this many enemies, or on one that
// is already fighting us.
constexpr int kWorthySpellTargets = 2;
// A spell chance this good beats the units the same mana buys, and is worth
// holding the unit cards back for.
constexpr int kDenseGroup = 6;
// Units are dropped this many rows ahead of the leader (never past the front).
constexpr int kRowsAheadOfLeader = 2;
// Mana this close to the cap is about to go to waste.
constexpr float kManaNearCap = 0.5f;
// Rows behind the front a random spell may still land on.
constexpr int kRandomSpellBackRows = 4;
// Share of decisions the random bot plays a card at all.
constexpr uint64_t kRandomPlayOneIn = 2;

struct BotView {
  std::vector<UnitData*> enemies;
  std::vector<UnitData*> friends;
  UnitData* leader = nullptr;
};

BotView LookAtField(SimulatedBattle& battle) {
  BotView view;
  for (UnitData* unit : battle.Location().units) {
    if (!unit->IsAlive()) continue;
    if (unit->teamID == kPlayerTeam) {
      view.friends.push_back(unit);
      if (unit->IsPlayerLeader()) view.leader = unit;
    } else {
      view.enemies.push_back(unit);
    }
  }
  return view;
}

int CountNear(const std::vector<UnitData*>& units, Int2 at, int distance) {
  int count = 0;
  for (const UnitData* unit : units)
    if (PathFinder::Distance(unit->position, at) <= distance) ++count;
  return count;
}

enum class SpellUse { Strike, Protect, Empower };

SpellUse UseOf(ResourceId spell) {
  switch (spell) {
    case ResourceId::LionShield: return SpellUse::Protect;
    case ResourceId::Rage: return SpellUse::Empower;
    default: {
      // Any other spell: by whom it can touch.
      const UnitConfig* definition = ObjectsConfigLibrary::PeekDefinition(spell);
      const bool onEnemies = !definition || !definition->canBeApplied ||
                             definition->canBeApplied.target_type() == ObjectsConfigLibrary::anyEnemy().target_type();
      return onEnemies ? SpellUse::Strike : SpellUse::Protect;
    }
  }
}

double UnitWorth(const SimulatedBattle::Card& card) { return UnitWorthForMana(card.id, card.level); }

struct SpellChoice {
  Int2 cell;
  int value = 0;
};

// The best cell for a spell and how many units it would serve there; cells
// are the units' own cells within reach of the screen.
SpellChoice ChooseSpellCell(SimulatedBattle& battle, const BotView& view, ResourceId spell) {
  SpellChoice best;
  const UnitConfig* definition = ObjectsConfigLibrary::PeekDefinition(spell);
  if (!definition) return best;
  const int reach = battle.Location().battleFront + BattleBot::kSpellReachRows;
  const SpellUse use = UseOf(spell);
  const std::vector<UnitData*>& candidates = use == SpellUse::Strike ? view.enemies : view.friends;
  for (const UnitData* unit : candidates) {
    if (unit->position.y > reach) continue;
    const int targets = int(ObjectsConfigLibrary::CollectTargets(battle.Location(), spell, *definition,
                                                                  unit->position).Size());
    int value = 0;
    if (use == SpellUse::Strike) {
      // A group fighting our units counts double: that is where it saves lives.
      const bool engaged = CountNear(view.friends, unit->position, kEngageDistance) > 0;
      value = targets >= kWorthySpellTargets || engaged ? targets * (engaged ? 2 : 1) : 0;
    } else if (use == SpellUse::Protect) {
      // The unit under most attackers; the leader's life is the battle's.
      int threat = CountNear(view.enemies, unit->position, kEngageDistance);
      if (unit == view.leader) threat *= 2;
      value = threat >= kWorthySpellTargets ? threat : 0;
    } else {
      // Fighters that have enemies in reach hit harder enraged.
      value = CountNear(view.enemies, unit->position, kEngageDistance) > 0 ? targets : 0;
      if (value < kWorthySpellTargets) value = 0;
    }
    if (value > best.value) best = {unit->position, value};
  }
  return best;
}

}  // namespace

BattleBot::BattleBot(BotKind kind, uint64_t seed) : kind_(kind), state_(seed) {}

std::optional<BotKind> BattleBot::Parse(std::string_view name) {
  for (BotKind kind : {BotKind::Greedy, BotKind::Random, BotKind::Idle, BotKind::Tutorial})
    if (name == Name(kind)) return kind;
  return std::nullopt;
}

const char* BattleBot::Name(BotKind kind) {
  switch (kind) {
    case BotKind::Greedy: return "greedy";
    case BotKind::Random: return "random";
    case BotKind::Idle: return "idle";
    case BotKind::Tutorial: return "tutorial";
  }
  return "";
}

uint64_t BattleBot::NextBits() {
  // SplitMix64: the same stream on every standard library.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int BattleBot::NextInt(int min, int maxInclusive) {
  if (maxInclusive <= min) return min;
  return min + int(NextBits() % uint64_t(maxInclusive - min + 1));
}

void BattleBot::Update(SimulatedBattle& battle) {
  if (kind_ == BotKind::Idle || battle.IsOver()) return;
  untilDecision_ -= SimulatedBattle::kStepSeconds;
  if (untilDecision_ > 0) return;
  // The hints are looked at on the hint director's beat; time stands still
  // while one shows, so its drag lands at the moment it appears.
  untilDecision_ += kind_ == BotKind::Tutorial ? HintDirector::kCheckInterval : kDecisionSeconds;
  switch (kind_) {
    case BotKind::Greedy: PlayGreedy(battle); break;
    case BotKind::Random: PlayRandom(battle); break;
    case BotKind::Tutorial: PlayTutorial(battle); break;
    case BotKind::Idle: break;
  }
}

bool BattleBot::PlayHinted(SimulatedBattle& battle, ResourceId card, std::optional<Int2> cell) {
  if (!cell) return false;
  const auto& hand = battle.Hand();
  for (size_t i = 0; i < hand.size(); ++i) {
    if (hand[i].id != card || !battle.IsReady(hand[i])) continue;
    return !battle.Play(i, *cell);
  }
  return false;
}

void BattleBot::PlayTutorial(SimulatedBattle& battle) {
  // The battle's hint steps in their table order, over the same rules the
  // steps read: the explanations that come with the first kill, then the
  // first lesson that is due. Each hint's drag lands the moment it shows,
  // and the next one waits for the rest after its shadow.
  BattleCore& core = battle.Core();
  const float now = battle.Seconds();
  if (!explainedKill_ && battle.Location().enemiesKilled > 0) {
    // The milestone and the battle points are explained as the first enemy falls.
    explainedKill_ = true;
    lastHintAt_ = now;
    return;
  }
  if (core.CardsPlayed() != playsSeen_) {
    playsSeen_ = core.CardsPlayed();
    lastPlayAt_ = now;
  }
  const bool rested = now - lastHintAt_ >= TutorialConfig::kShadowRestSeconds;
  for (Lesson lesson : BattleLessons::kAll) {
    if (!BattleLessons::Due(lesson, core, rested)) continue;
    if (asked_.insert(lesson).second) core.LessonAsked(BattleLessons::Name(lesson));
    if (PlayHinted(battle, BattleLessons::Card(lesson), BattleLessons::Target(lesson, core))) {
      lastHintAt_ = now;
      ++hintsFollowed_;
    }
    return;
  }
  // With no lesson due, the nudge of full mana left unspent is a hint too.
  if (!BattleNudge::Due(core, now - lastPlayAt_)) return;
  if (auto nudge = BattleNudge::Suggest(core)) PlayHinted(battle, nudge->card, nudge->cell);
}

void BattleBot::PlayGreedy(SimulatedBattle& battle) {
  const BotView view = LookAtField(battle);
  if (view.enemies.empty()) return;
  const auto& hand = battle.Hand();

  // A spell costs as much as two or three units, so it is cast only where
  // it does more than they would: on a dense group, or with mana that
  // would otherwise be wasted at the cap.
  std::optional<size_t> bestSpell;
  SpellChoice bestChoice;
  bool savingForSpell = false;
  for (size_t i = 0; i < hand.size(); ++i) {
    const SimulatedBattle::Card& card = hand[i];
    if (!card.spell || card.cooldown > 0) continue;
    const SpellChoice choice = ChooseSpellCell(battle, view, card.id);
    if (choice.value <= 0) continue;
    if (!battle.IsReady(card)) {
      if (choice.value >= kDenseGroup) savingForSpell = true;
      continue;
    }
    if (choice.value > bestChoice.value) {
      bestSpell = i;
      bestChoice = choice;
    }
  }
  if (bestSpell && bestChoice.value >= kDenseGroup && !battle.Play(*bestSpell, bestChoice.cell))
    return;
  if (savingForSpell) return;

  // Then the dearest unit the mana allows, in the column of the enemy
  // nearest to the front, at the front of our lines: just ahead of the
  // leader, where units fight together and guard it, rather than out at
  // the front row, where each would meet the enemy alone.
  std::optional<size_t> pick;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (hand[i].spell || !battle.IsReady(hand[i])) continue;
    if (!pick || UnitWorth(hand[i]) > UnitWorth(hand[*pick])) pick = i;
  }
  if (!pick) {
    if (bestSpell && battle.Mana() >= BattleCore::kMaxMana - kManaNearCap) battle.Play(*bestSpell, bestChoice.cell);
    return;
  }
  const int front = battle.Location().battleFront;
  const UnitData* nearest = nullptr;
  for (const UnitData* enemy : view.enemies) {
    if (!nearest || PathFinder::Distance(enemy->position, {0, front}) <
                        PathFinder::Distance(nearest->position, {0, front}))
      nearest = enemy;
  }
  const int column = std::clamp(nearest ? nearest->position.x : 0, -kBotHalfField, kBotHalfField);
  const int row = view.leader ? std::min(front, view.leader->position.y + kRowsAheadOfLeader) : front;
  battle.Play(*pick, {column, row});
}

void BattleBot::PlayRandom(SimulatedBattle& battle) {
  const auto& hand = battle.Hand();
  if (hand.empty() || NextBits() % kRandomPlayOneIn != 0) return;
  const size_t index = size_t(NextInt(0, int(hand.size()) - 1));
  if (!battle.IsReady(hand[index])) return;
  const int front = battle.Location().battleFront;
  const UnitData* leader = battle.Location().GetLeader();
  const int back = leader ? leader->position.y : front;
  Int2 cell{NextInt(-kBotHalfField, kBotHalfField), 0};
  cell.y = hand[index].spell ? NextInt(front - kRandomSpellBackRows, front + kSpellReachRows)
                             : NextInt(std::min(back, front), front);
  battle.Play(index, cell);
}

}  // namespace drumfield

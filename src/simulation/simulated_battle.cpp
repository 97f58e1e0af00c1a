#include "src/simulation/simulated_battle.h"

#include <algorithm>

#include "engine/core/random.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/unit_data.h"
#include "src/battle/world.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/documents/input_limits.h"
#include "src/simulation/field_pieces.h"

namespace drumfield {

using engine::Int2;

namespace {

constexpr int kHalfField = BattleHost::kFieldWidth / 2;
constexpr Int2 kEnemyFacing{0, -1};
constexpr Int2 kPlayerFacing{0, 1};

SimulatedBattle::Card MakeSimulatedCard(ResourceId id, int level) {
  SimulatedBattle::Card card;
  card.id = id;
  card.level = level;
  auto definition = ObjectsConfigLibrary::Definition(id);
  card.manaPrice = definition ? definition->manaPrice : UnitConfig::kDefaultManaPrice;
  card.spell = definition && definition->HasTag(UnitTag::Spell);
  if (definition) {
    const auto stats = definition->stats.Calculate(level);
    const double* seconds = stats.Find(StatId::Cooldown);
    card.maxCooldown = seconds ? float(*seconds) : 0;
  }
  return card;
}

}  // namespace

int SimulatedDeck::LevelOf(ResourceId card) const {
  const int* level = levels.Find(card);
  return level ? *level : 0;
}

SimulatedBattle::SimulatedBattle(const SimulatedCell& cell, const SimulatedDeck& deck, uint64_t seed) {
  engine::Random::Seed(seed);
  location_ = std::make_unique<LocationData>(host_);
  location_->countsStatistics = false;
  mana_ = World::kMaxMana;
  // The first decision comes one think interval after the start delay.
  sinceThink_ = -World::kThinkStartDelay;

  // The hand: every unit card but the leader, then the spells.
  for (ResourceId id : deck.units) {
    auto definition = ObjectsConfigLibrary::Definition(id);
    if (definition && definition->HasTag(UnitTag::Leader)) continue;
    hand_.push_back(MakeSimulatedCard(id, deck.LevelOf(id)));
  }
  for (ResourceId id : deck.spells) hand_.push_back(MakeSimulatedCard(id, deck.LevelOf(id)));

  location_->Restore();
  LayOutField(cell);
  location_->pathFinder.RefreshObstacles();
  PlaceEnemies(cell);
  location_->pathFinder.Initialize(-kHalfField, World::kPathGridFirstRow, BattleHost::kFieldWidth,
                                   finalRow_ + World::kPathGridRowsPastField);
  const ResourceId leader = deck.units.empty() ? ResourceId::HumanLeader : deck.units.front();
  location_->Spawn(World::kLeaderCell, leader, World::kLeaderLevel, kPlayerTeam, kPlayerFacing);
  location_->RecalculateBattleFront();
}

SimulatedBattle::~SimulatedBattle() = default;

void SimulatedBattle::LayOutField(const SimulatedCell& cell) {
  int z = World::kFirstChunkRow;
  const int pieces = cell.pieces.empty() ? 0 : std::min(cell.totalPieces, InputLimits::kMaxChunksPerCell);
  for (int i = 0; i < pieces; ++i) {
    const int pick = engine::Random::Range(0, int(cell.pieces.size()));
    const FieldPiece* piece = cell.pieces[size_t(pick)];
    if (!piece) continue;
    for (Int2 blocked : piece->obstacles) host_.SetObstacle({blocked.x, blocked.y + z});
    z += piece->height;
  }
  finalRow_ = z;
}

void SimulatedBattle::PlaceEnemies(const SimulatedCell& cell) {
  std::vector<Int2> cells;
  for (int y = World::kFirstEnemyRow; y <= finalRow_; ++y) {
    for (int x = -kHalfField; x <= kHalfField; ++x) {
      if (!host_.IsObstacle({x, y})) cells.push_back({x, y});
    }
  }
  const std::vector<Int2> free = Utils::Randomize(cells);
  size_t next = 0;
  for (const EnemySpawnInfo& info : cell.enemies) {
    for (int i = 0; i < info.count; ++i) {
      if (next >= free.size()) return;
      location_->Spawn(free[next++], info.unit, info.level, kEnemyTeam, kEnemyFacing);
    }
  }
}

CardPlayRefusal SimulatedBattle::Play(size_t index, Int2 cell) {
  PlayAttempt attempt;
  attempt.cell = cell;
  attempt.manaBefore = mana_;
  attempt.battleFront = location_->battleFront;
  CardPlayRefusal& refusal = attempt.refusal;
  if (over_ || index >= hand_.size()) {
    refusal = CardPlayRefusal::NoSuchCard;
  } else {
    Card& card = hand_[index];
    attempt.card = card;
    auto definition = ObjectsConfigLibrary::Definition(card.id);
    if (card.manaPrice > mana_) {
      refusal = CardPlayRefusal::NotEnoughMana;
    } else if (card.cooldown > 0) {
      refusal = CardPlayRefusal::CoolingDown;
    } else if (cell.x < -kHalfField || cell.x > kHalfField) {
      refusal = CardPlayRefusal::OutsideField;
    } else if (!card.spell && cell.y > location_->battleFront) {
      // The unit row's drag stops at the front row.
      refusal = CardPlayRefusal::PastFront;
    } else if (!definition || !definition->act || !definition->act(*location_, card.id, card.level, cell)) {
      refusal = CardPlayRefusal::NotPerformed;
    } else {
      mana_ -= float(card.manaPrice);
      card.cooldown = card.maxCooldown;
      ++cardsPlayed_;
    }
  }
  if (observer) observer(attempt);
  return refusal;
}

void SimulatedBattle::Step() {
  if (over_) return;
  const float dt = kFrameSeconds;
  seconds_ += dt;
  mana_ = std::min(World::kMaxMana, mana_ + dt / World::kSecondsPerMana);
  for (Card& card : hand_) card.cooldown = std::max(0.0f, card.cooldown - dt);
  location_->pathFinder.SetQuote(World::kPathSearchesPerFrame);
  location_->UpdateTime(dt / World::kSimulationSlowdown);
  host_.Advance(dt);
  // The think routine runs after the frame update of the same frame.
  sinceThink_ += dt;
  while (!over_ && sinceThink_ >= World::kThinkInterval) {
    sinceThink_ -= World::kThinkInterval;
    if (location_->thinkables.empty()) {
      // The routine has ended: nobody decides any more, so nothing changes.
      CheckResult();
      if (!over_) over_ = timedOut_ = true;
      break;
    }
    location_->UpdateThinkables();
    CheckResult();
  }
  if (!over_ && seconds_ >= kMaxBattleSeconds) over_ = timedOut_ = true;
}

void SimulatedBattle::CheckResult() {
  const auto [leaderAlive, enemyAttackers] = location_->GetStanding();
  location_->RecalculateBattleFront();
  // The victory test comes first, as in the battle scene; there is no
  // advertisement to revive with.
  if (!enemyAttackers) {
    over_ = won_ = true;
  } else if (!leaderAlive) {
    over_ = true;
  }
}

BattleOutcome SimulatedBattle::Outcome() const {
  BattleOutcome outcome;
  outcome.won = won_;
  outcome.timedOut = timedOut_;
  outcome.seconds = seconds_;
  outcome.cardsPlayed = cardsPlayed_;
  outcome.manaUnspent = mana_;
  if (const UnitData* leader = location_->GetLeader()) {
    const double max = leader->GetMaxStat(StatId::Health);
    outcome.leaderHealth = max > 0 ? std::clamp(leader->GetStat(StatId::Health) / max, 0.0, 1.0) : 0;
  }
  return outcome;
}

}  // namespace drumfield

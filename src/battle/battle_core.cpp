/*
 * Runs one battle in fixed steps, from laying out the field to the final result. Start seeds the
 * random source, builds the field, places both sides and sets the status to Running. After that
 * Step moves time on and Play takes the player's cards between steps. Units live in the
 * LocationData, which calls back here for obstacles, projectiles and delays, while hits and spell
 * waits run on clock_. SetStatus closes the log with a digest once the battle is won or lost, so a
 * replay can be compared with it.
 */
#include "src/battle/battle_core.h"

#include <algorithm>
#include <cstring>
#include <cmath>

#include "src/battle/battle_hooks.h"
#include "src/battle/battle_presentation.h"
#include "src/battle/field_piece.h"
#include "src/battle/location_data.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/units_config.h"
#include "src/battle/unit_data.h"
#include "src/economy/statistics.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/modules/log.h"

namespace drumfield {

using engine::Int2;

namespace {

// Columns run from minus this to plus this, both included, so a width of 7 would give -3 to 3.
constexpr int kHalfField = BattleHost::kFieldWidth / 2;

// Whole microseconds of a span given in seconds (a float's 0.02 is a hair short of it).
constexpr int64_t Micros(float seconds) { return int64_t(double(seconds) * 1e6 + 0.5); }
// Adding a half before the cast rounds to the nearest microsecond, which holds only for spans that
// are not negative. A step of 0.02 s becomes 20000, where plain truncation could give 19999 and
// shift later decisions.
constexpr int64_t kStepMicros = Micros(BattleCore::kStepSeconds);
constexpr int64_t kThinkIntervalMicros = Micros(BattleCore::kThinkInterval);
// 1000000 + 50000 = 1050000. With steps of 20000 the first decision falls on step 53 (1060000),
// the next ones on steps 55 and 58.
constexpr int64_t kFirstThinkMicros = Micros(BattleCore::kThinkStartDelay) + kThinkIntervalMicros;

// FNV-1a over the values that decide a battle, floats by their bits.
class DigestBuilder {
 public:
  // Takes the bytes lowest first by shifting, so the hash does not depend on the machine's byte
  // order. The other overloads widen to 64 bits and end here, so a number always adds eight bytes.
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xff;
      hash_ *= 0x100000001b3ull;
    }
  }
  void Add(int64_t value) { Add(uint64_t(value)); }
  void Add(int value) { Add(uint64_t(int64_t(value))); }
  // Compares bits, not values: 0.0 and -0.0 give different hashes, and so does a difference in the
  // last digit.
  void Add(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
  void Add(float value) { Add(double(value)); }
  void Add(Int2 cell) {
    Add(cell.x);
    Add(cell.y);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

const char* BattleStatusName(BattleCore::Status status) {
  switch (status) {
    case BattleCore::Status::NotStarted: return "not-started";
    case BattleCore::Status::Running: return "running";
    case BattleCore::Status::LeaderFallen: return "leader-fallen";
    case BattleCore::Status::Won: return "won";
    case BattleCore::Status::Lost: return "lost";
  }
  // Reached only with a value outside the enum; leaving out a default lets the compiler warn about
  // a status with no word.
  return "running";
}

const char* CardRefusalName(CardRefusal refusal) {
  switch (refusal) {
    case CardRefusal::NotInHand: return "the card is not in the hand";
    case CardRefusal::NotRunning: return "the battle is not running";
    case CardRefusal::Recharging: return "the card is recharging";
    case CardRefusal::NotEnoughMana: return "not enough mana";
    case CardRefusal::OutsideField: return "the cell is outside the field";
    case CardRefusal::PastFront: return "a unit goes no further than the front row";
    case CardRefusal::NoTarget: return "nothing there for the spell";
    case CardRefusal::Refused: return "the card cannot act there";
  }
  return "refused";
}

// LocationData receives this object while it is still being built. clock_ and obstacles_ are
// declared before location_ and so already exist; hand_ and the members after it do not yet. Keep
// that order in the header.
BattleCore::BattleCore(BattlePresentation* presentation)
    : presentation_(presentation), location_(std::make_unique<LocationData>(*this)) {}

// Defined here because the unique_ptr needs the full LocationData to delete it, and the header
// only declares that class.
BattleCore::~BattleCore() = default;

// Set it before Start, which calls StartBattle on the economy present at that moment.
void BattleCore::SetEconomy(BattleEconomy* economy) { location_->economy = economy; }

void BattleCore::SetCountsStatistics(bool counts) { location_->countsStatistics = counts; }

void BattleCore::Start(const BattleSetup& setup, const std::vector<const FieldPiece*>& pieces, uint64_t seed) {
  // Seeding comes before the layout and the enemies, as both draw from this source. An added,
  // removed or reordered draw changes the battle that a given seed produces.
  location_->random.Seed(seed);
  log_ = BattleLog{};
  log_.seed = seed;
  log_.setup = setup;
  if (location_->economy) location_->economy->StartBattle(kMaxMana);
  mana_ = kMaxMana;
  DealHand(setup);
  awaited_ = setup.lastEnemyStandsUntil;
  location_->lastEnemyStands = !awaited_.empty();

  location_->Restore();
  LayOutField(setup, pieces);
  location_->pathFinder.RefreshObstacles();
  PlaceEnemies(setup);
  // Needs finalRow_, which LayOutField has set above.
  location_->pathFinder.Initialize(-kHalfField, kPathGridFirstRow, kFieldWidth, finalRow_ + kPathGridRowsPastField);
  PlaceLeader(setup);
  // Gives Refusal and Aim a front row to work with until the first decision, when CheckResult
  // computes it again.
  location_->RecalculateBattleFront();

  steps_ = 0;
  elapsedMicros_ = 0;
  nextThinkMicros_ = kFirstThinkMicros;
  thinking_ = true;
  // Assigned directly, so onStatus is not called for the start.
  status_ = Status::Running;
}

// Fills the hand in deck order. An id without a definition is still dealt, as a card that is no
// spell and has no cooldown.
void BattleCore::DealHand(const BattleSetup& setup) {
  hand_.clear();
  auto deal = [&](ResourceId id) {
    BattleCard card;
    card.id = id;
    card.level = setup.LevelOf(id);
    card.manaPrice = PriceOf(id);
    if (const UnitConfig* definition = ObjectsConfigLibrary::PeekDefinition(id)) {
      card.spell = definition->HasTag(UnitTag::Spell);
      const auto stats = definition->stats.Calculate(card.level);
      const double* seconds = stats.Find(StatId::Cooldown);
      // A definition without the Cooldown stat gives a card that can be played again at once.
      card.maxCooldown = seconds ? float(*seconds) : 0;
    }
    hand_.push_back(card);
  };
  // Every unit but the leaders, then the spells.
  for (ResourceId id : setup.deck) {
    const UnitConfig* definition = ObjectsConfigLibrary::PeekDefinition(id);
    if (definition && definition->HasTag(UnitTag::Leader)) continue;
    deal(id);
  }
  for (ResourceId id : setup.spells) deal(id);
}

// Stacks randomly drawn pieces along the rows, and the same piece may come up more than once. With
// heights 6 and 10 they start at rows 4 and 10, and finalRow_ becomes 20.
void BattleCore::LayOutField(const BattleSetup& setup, const std::vector<const FieldPiece*>& pieces) {
  int z = kFirstChunkRow;
  laidPieces_.clear();
  if (setup.fieldPieces.empty()) {
    if (setup.totalPieces > 0)
      Log::Error("Battle: the battle cell names no field pieces; the field ends at row " + std::to_string(z));
  } else {
    // Whoever filled in the set-up, a longer field would stall every path search.
    const int count = std::min(setup.totalPieces, InputLimits::kMaxChunksPerCell);
    for (int i = 0; i < count; ++i) {
      // The draw is made before the piece is looked up, so a missing piece uses up one draw and
      // one turn of the count but adds no rows.
      const size_t pick = size_t(location_->random.Range(0, int(setup.fieldPieces.size())));
      const FieldPiece* piece = pick < pieces.size() ? pieces[pick] : nullptr;
      if (!piece) {
        Log::Error("Battle: no field piece " + setup.fieldPieces[pick]);
        continue;
      }
      // Piece cells are relative to its first row: (2, 3) in a piece laid at row 10 blocks (2,
      // 13).
      for (Int2 blocked : piece->obstacles) obstacles_[{blocked.x, blocked.y + z}] = true;
      laidPieces_.push_back({setup.fieldPieces[pick], z});
      if (presentation_) presentation_->LayFieldPiece(setup.fieldPieces[pick], z);
      z += piece->height;
    }
  }
  finalRow_ = z;
}

// Collects the unblocked cells row by row, a fixed order, so the seed alone decides how they are
// mixed. A bare field ends at row 4, short of kFirstEnemyRow, and so gets no enemies.
void BattleCore::PlaceEnemies(const BattleSetup& setup) {
  std::vector<Int2> cells;
  for (int y = kFirstEnemyRow; y <= finalRow_; ++y) {
    for (int x = -kHalfField; x <= kHalfField; ++x) {
      if (!IsObstacle({x, y})) cells.push_back({x, y});
    }
  }
  const std::vector<Int2> free = Utils::Randomize(cells, location_->random);
  // Shared by all groups, so no cell is handed out twice.
  size_t next = 0;
  for (const EnemySpawnInfo& info : setup.enemies) {
    for (int i = 0; i < info.count; ++i) {
      if (next >= free.size()) {
        Log::Message("Battle: no free cell left for the remaining enemies");
        return;
      }
      location_->Spawn(free[next++], info.unit, info.level, kEnemyTeam, kEnemyFacing);
    }
  }
}

// The first deck entry leads, whether or not it has the Leader tag; DealHand goes by the tag when
// it leaves leaders out of the hand.
void BattleCore::PlaceLeader(const BattleSetup& setup) {
  ResourceId leaderId = ResourceId::HumanLeader;
  if (setup.deck.empty()) {
    Log::Error("Battle: the deck is empty; the battle is led by the HumanLeader");
  } else {
    leaderId = setup.deck.front();
  }
  UnitData& leader = location_->Spawn(kLeaderCell, leaderId, kLeaderLevel, kPlayerTeam, kLeaderFacing);
  // The avatar can be null, as SpawnUnitView returns null in a battle without a presentation.
  if (leader.avatar) leader.avatar->Actualize();
}

void BattleCore::Step() {
  if (status_ != Status::Running) return;
  ++steps_;
  // 0.02 / 5 = 0.004 mana a step, so one point takes 250 steps.
  AddMana(kStepSeconds / kSecondsPerMana);
  for (BattleCard& card : hand_) {
    // What is left below a thousandth of a step is rounding, not waiting.
    card.cooldown -= kStepSeconds;
    // Refusal tests for a cooldown above zero, so a sliver left by repeated subtraction would cost
    // the player one more step. This also stops the value from going below zero.
    if (card.cooldown < kStepSeconds * 1e-3f) card.cooldown = 0;
  }
  location_->pathFinder.SetQuote(kPathSearchesPerStep);
  // Dividing by 1.5 gives units about 0.0133 s for a step of 0.02 s. A hold passes zero to the
  // units only.
  location_->UpdateTime(unitsHeld_ ? 0 : kStepSeconds / kSimulationSlowdown);
  // Projectiles, delays and tweens get the full step, neither slowed nor stopped by a hold.
  clock_.Advance(kStepSeconds);
  // The decisions come after the units' time of the same step.
  elapsedMicros_ += kStepMicros;
  // The status is tested on each pass, so a result found by CheckResult ends the decisions at
  // once.
  while (thinking_ && status_ == Status::Running && elapsedMicros_ >= nextThinkMicros_) {
    // Counts from the time that was due, not from the current time, so a decision taken 10 ms late
    // does not push back the later ones.
    nextThinkMicros_ += kThinkIntervalMicros;
    if (location_->thinkables.empty()) {
      // Nobody is left to decide: the think routine ends.
      thinking_ = false;
      break;
    }
    location_->UpdateThinkables();
    CheckResult();
  }
}

// A repeated call with the same value does nothing, so it can be called each frame without filling
// the log.
void BattleCore::HoldUnits(bool held) {
  if (held == unitsHeld_) return;
  unitsHeld_ = held;
  if (status_ != Status::NotStarted) Record(held ? BattleLogEntry::Kind::Hold : BattleLogEntry::Kind::Release);
}

void BattleCore::CheckResult() {
  const auto [leaderAlive, enemyAttackers] = location_->GetStanding();
  location_->RecalculateBattleFront();
  // The victory comes first: with no attacker left the battle is won even
  // if the leader has just fallen.
  if (!enemyAttackers) {
    SetStatus(Status::Won);
  } else if (!leaderAlive) {
    SetStatus(Status::LeaderFallen);
  }
}

// Order matters: the status is stored first because Digest includes it, and the log's end is
// written before onStatus so that a listener finds it complete. LeaderFallen writes no end, since
// Revive can still follow.
void BattleCore::SetStatus(Status status) {
  if (status_ == status) return;
  status_ = status;
  if (IsOver()) log_.end = BattleLog::End{steps_, BattleStatusName(status), Digest()};
  if (onStatus) onStatus(status);
}

void BattleCore::Record(BattleLogEntry::Kind kind, ResourceId card, Int2 cell) {
  BattleLogEntry entry;
  entry.kind = kind;
  // Step raises the counter first, so an action taken between steps 10 and 11 is stamped 10 and
  // must be replayed before step 11.
  entry.step = steps_;
  entry.card = card;
  entry.cell = cell;
  log_.entries.push_back(entry);
}

double BattleCore::PriceOf(ResourceId card) {
  // The price is the built-in catalogue's; the rest of a card is the definition in use.
  const auto* builtIn = BuiltInUnitsConfig().units.Find(card);
  // A catalogue entry that is missing or null costs the default price.
  return builtIn && *builtIn ? (*builtIn)->manaPrice : UnitConfig::kDefaultManaPrice;
}

// If an id was dealt twice, the first card is the one found. The pointer holds only until DealHand
// refills the hand.
const BattleCard* BattleCore::Card(ResourceId card) const {
  for (const BattleCard& held : hand_)
    if (held.id == card) return &held;
  return nullptr;
}

BattleCard* BattleCore::FindCard(ResourceId card) { return const_cast<BattleCard*>(std::as_const(*this).Card(card)); }

// Looks at the price alone; a recharging card can still be affordable. False for a card that is
// not in the hand.
bool BattleCore::CanAfford(ResourceId card) const {
  const BattleCard* held = Card(card);
  return held && held->manaPrice <= mana_;
}

std::optional<CardRefusal> BattleCore::Refusal(ResourceId id) const {
  const BattleCard* card = Card(id);
  if (!card) return CardRefusal::NotInHand;
  if (status_ != Status::Running) return CardRefusal::NotRunning;
  // The wait is told before the price: a card that waits would still wait
  // once the mana is there.
  if (card->cooldown > 0) return CardRefusal::Recharging;
  // Mana equal to the price is enough.
  if (card->manaPrice > mana_) return CardRefusal::NotEnoughMana;
  return std::nullopt;
}

// An empty answer does not promise success for a unit: its act function may still turn the cell
// down, which Play reports as Refused.
std::optional<CardRefusal> BattleCore::Refusal(ResourceId id, Int2 cell) const {
  if (auto refusal = Refusal(id)) return refusal;
  // Cannot be null here, because the check above already refuses cards outside the hand.
  const BattleCard* card = Card(id);
  if (!location_->IsInBounds(cell)) return CardRefusal::OutsideField;
  if (!card->spell && cell.y > location_->battleFront) return CardRefusal::PastFront;
  if (card->spell) {
    const UnitConfig* definition = ObjectsConfigLibrary::PeekDefinition(id);
    if (!definition || ObjectsConfigLibrary::CollectTargets(*location_, id, *definition, cell).Empty())
      return CardRefusal::NoTarget;
  }
  return std::nullopt;
}

std::optional<CardRefusal> BattleCore::Play(ResourceId id, Int2 cell) {
  if (auto refusal = Refusal(id, cell)) return refusal;
  BattleCard& card = *FindCard(id);
  const UnitConfig* definition = ObjectsConfigLibrary::PeekDefinition(id);
  // The act runs before the payment, so when it fails no mana, cooldown, play count or log entry
  // changes. The card reference is used again afterwards, so an act must not alter the hand.
  if (!definition || !definition->act || !definition->act(*location_, id, card.level, cell)) {
    return card.spell ? CardRefusal::NoTarget : CardRefusal::Refused;
  }
  if (location_->countsStatistics) Statistics::RegisterSpawn(id);
  mana_ -= float(card.manaPrice);
  card.cooldown = card.maxCooldown;
  ++card.plays;
  ++cardsPlayed_;
  Record(BattleLogEntry::Kind::Play, id, cell);
  return std::nullopt;
}

// Only moves the cell within the limits; Refusal may still reject the result. With the front at
// row 6, a unit dropped on row 9 is aimed at row 6, while a spell keeps row 9 if the field reaches
// that far.
Int2 BattleCore::Aim(ResourceId card, Int2 cell) const {
  Int2 aimed{std::clamp(cell.x, -kHalfField, kHalfField), std::clamp(cell.y, LocationData::kMinRow, LocationData::kMaxRow)};
  aimed.y = std::min(aimed.y, LastRowFor(card));
  return aimed;
}

// Also answers for cards outside the hand, from their definition. An unknown card counts as a unit
// and stops at the front.
int BattleCore::LastRowFor(ResourceId card) const {
  const BattleCard* held = Card(card);
  const UnitConfig* definition = held ? nullptr : ObjectsConfigLibrary::PeekDefinition(card);
  const bool spell = held ? held->spell : definition && definition->HasTag(UnitTag::Spell);
  return spell ? LocationData::kMaxRow : location_->battleFront;
}

std::optional<Int2> BattleCore::FreeCellAheadOfLeader() const {
  const UnitData* leader = location_->GetLeader();
  if (!leader) return std::nullopt;
  // With the leader at its starting cell (0, -5) the search begins at (0, -1).
  return location_->FindFreePositionNearPoint(leader->position + Int2{0, kFreeCellAheadOfLeader}, ResourceId::Peasant);
}

std::optional<Int2> BattleCore::NearestToFront(int team) const {
  const UnitData* unit =
      location_->GetClosest({0, location_->battleFront}, [team](const UnitData& u) { return u.teamID == team; });
  if (!unit) return std::nullopt;
  return unit->position;
}

// Adds up the hand's own counters, so the leader placed by Start is not included.
int BattleCore::UnitsPlayed() const {
  int plays = 0;
  for (const BattleCard& card : hand_)
    if (!card.spell) plays += card.plays;
  return plays;
}

int BattleCore::PlaysOf(ResourceId id) const {
  const BattleCard* card = Card(id);
  return card ? card->plays : 0;
}

void BattleCore::LessonAsked(const std::string& lesson) {
  // std::erase removes all copies of the lesson and returns how many, so a lesson not waited for,
  // or asked again, stops here and Taught is logged once, when the list runs empty.
  if (std::erase(awaited_, lesson) == 0 || !awaited_.empty()) return;
  location_->lastEnemyStands = false;
  if (status_ != Status::NotStarted) Record(BattleLogEntry::Kind::Taught);
}

// Capped at the top only: 7.998 + 0.004 gives 8, while a negative amount has no lower limit.
void BattleCore::AddMana(float m) { mana_ = std::min(kMaxMana, mana_ + m); }

void BattleCore::Revive() {
  if (IsOver()) return;
  // Every leader of the player's side, not only the one the HUD shows.
  for (UnitData* unit : location_->units) {
    // The patched value is an offset from full health: 0 restores it, and DeclareDefeat uses minus
    // the maximum to bring it to nothing.
    if (unit->IsPlayerLeader()) unit->patched[StatId::Health] = 0;
  }
  mana_ = kMaxMana;
  if (status_ != Status::NotStarted) Record(BattleLogEntry::Kind::Revive);
  if (status_ == Status::LeaderFallen) SetStatus(Status::Running);
}

// Adds no log entry of its own; the defeat shows in the end that SetStatus writes.
void BattleCore::Concede() {
  if (status_ == Status::LeaderFallen) SetStatus(Status::Lost);
}

void BattleCore::DeclareVictory() {
  if (status_ != Status::Running && status_ != Status::LeaderFallen) return;
  // Logged before SetStatus, which closes the log and tells the listener.
  Record(BattleLogEntry::Kind::Win);
  SetStatus(Status::Won);
}

void BattleCore::DeclareDefeat() {
  if (status_ != Status::Running) return;
  Record(BattleLogEntry::Kind::Lose);
  for (UnitData* unit : location_->units) {
    // Health drops along with the status, so the units agree with LeaderFallen and Revive works as
    // after a real fall.
    if (unit->IsPlayerLeader()) unit->patched[StatId::Health] = -unit->GetMaxStat(StatId::Health);
  }
  SetStatus(Status::LeaderFallen);
}

float BattleCore::Progress() const {
  return finalRow_ == 0 ? 0 : float(location_->battleFront) / float(finalRow_);
}

float BattleCore::EnemyProgress() const {
  // With nothing placed there is nothing left to beat.
  if (location_->enemies == 0) return 1;
  // Converted before dividing, as integers would give 0 until the last kill: 3 of 12 is 0.25.
  return float(location_->enemiesKilled) / float(location_->enemies);
}

// The order of the values is part of the result. Adding, dropping or moving one changes the
// digest, and logs stored earlier no longer match.
uint64_t BattleCore::Digest() const {
  DigestBuilder digest;
  digest.Add(steps_);
  digest.Add(int(status_));
  digest.Add(mana_);
  digest.Add(cardsPlayed_);
  for (const BattleCard& card : hand_) digest.Add(card.cooldown);
  const LocationData& location = *location_;
  digest.Add(location.battleFront);
  digest.Add(location.enemies);
  digest.Add(location.enemiesKilled);
  digest.Add(int(location.lastEnemyStands));
  digest.Add(int(location.units.size()));
  for (const UnitData* unit : location.units) {
    digest.Add(unit->id);
    digest.Add(int(unit->resourceId));
    digest.Add(unit->teamID);
    digest.Add(unit->position);
    digest.Add(unit->direction);
    digest.Add(int(unit->state));
    digest.Add(unit->workLeft);
    digest.Add(unit->GetStat(StatId::Health));
    // Only the length of the path counts, with no path the same as an empty one.
    digest.Add(int(unit->path ? unit->path->size() : 0));
    for (const auto& [buff, held] : unit->buffs) digest.Add(int(buff));
  }
  return digest.Value();
}

// Columns beyond the sides count as blocked; rows have no such limit here.
bool BattleCore::IsObstacle(Int2 cell) const {
  if (cell.x < -kHalfField || cell.x > kHalfField) return true;
  return obstacles_.GetValue(cell);
}

UnitView* BattleCore::SpawnUnitView() { return presentation_ ? presentation_->SpawnUnitView() : nullptr; }

void BattleCore::SendBullet(const WorldEvent& attack, BulletType type) {
  // The hit is scheduled apart from its picture, so it lands on the same step with or without a
  // presentation.
  clock_.SendBullet(attack);
  if (presentation_) presentation_->ShowBullet(attack, type);
}

void BattleCore::PlaySound(const std::string& name, float volume) {
  if (presentation_) presentation_->PlaySound(name, volume);
}

std::shared_ptr<BattleEffect> BattleCore::Fx(const std::string& name, engine::Vec3 position) {
  // The battle keeps the effect whether or not it is drawn, so spells move
  // through the same steps with or without a scene.
  return std::make_shared<KeptEffect>(position, presentation_ ? presentation_->DrawFx(name, position) : nullptr);
}

// Waits on the battle's clock, which only Step advances, so it stands still while the battle is
// not running.
engine::Promise<> BattleCore::Delay(float seconds) { return clock_.Delay(seconds); }

engine::Promise<> BattleCore::Tween(std::function<void(float)> update, float duration) {
  return clock_.Tween(std::move(update), duration);
}

}  // namespace drumfield

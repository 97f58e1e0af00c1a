/*
 * Plays whole battles on BattleCore without any view, advancing its fixed-step clock by hand and
 * reading back status, mana, hand, units and log. Tests usually start a core from SetupOf or
 * StartQuiet, play cards or strike units directly, call Step a counted number of times and then
 * compare. The later tests carry a battle's log through text into BattleReplay and demand the same
 * end and digest. Profile, statistics, resources and the card catalogue are shared by the whole
 * process, so the fixture resets or restores them around each test.
 */
#include "src/battle/battle_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/battle/battle_log.h"
#include "src/battle/battle_replay.h"
#include "src/battle/field_piece.h"
#include "src/battle/location_data.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/unit_data.h"
#include "src/battle/world_event.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

using engine::Int2;
using R = ResourceId;
using Status = BattleCore::Status;

// Ten rows with a tree on the third and a rock on the seventh.
const FieldPiece kPiece{10, {{-2, 2}, {3, 6}}};
// A fixed seed keeps each layout the same from run to run, so the step counts used below do not
// drift.
constexpr uint64_t kSeed = 20270104;

// Builds the smallest setup the tests need: a leader, two unit cards and two spells, all at level
// 1. With no enemies passed in, a battle has nothing to beat and is won at its first result check,
// unless the test spawns an enemy itself.
BattleSetup SetupOf(std::vector<EnemySpawnInfo> enemies, int pieces = 1) {
  BattleSetup setup;
  setup.fieldPieces = {"piece"};
  setup.totalPieces = pieces;
  setup.enemies = std::move(enemies);
  setup.deck = {R::HumanLeader, R::Peasant, R::Archer};
  setup.spells = {R::MeteorFall, R::LionShield};
  for (R card : {R::HumanLeader, R::Peasant, R::Archer, R::MeteorFall, R::LionShield}) setup.levels.Set(card, 1);
  return setup;
}

// The Archer costs two mana in these tests, whatever the catalogue asks: the
// rules of mana are tried on prices of the tests' own.
constexpr double kArcherPrice = 2;

class BattleCoreTest : public ::testing::Test {
 protected:
  // Statistics and PlayerResources are reached through static calls, so what one test counted
  // would still be there in the next without these resets.
  void SetUp() override {
    LocalProfile{}.Reset();
    Statistics::ResetDataLink();
    PlayerResources::ResetDataLink();
    // The price is saved before it is overwritten, because Find hands out the shared catalogue
    // entry and not a copy of the test's own.
    archerPrice_ = ObjectsConfigLibrary::Find(R::Archer)->manaPrice;
    ObjectsConfigLibrary::Find(R::Archer)->manaPrice = kArcherPrice;
  }
  void TearDown() override {
    // Puts the catalogue price back, so tests of other suites in the same process see the real
    // one.
    ObjectsConfigLibrary::Find(R::Archer)->manaPrice = archerPrice_;
    LocalProfile{}.Reset();
    Statistics::ResetDataLink();
    PlayerResources::ResetDataLink();
  }

  // A battle whose enemies never come: one goblin far up an empty field.
  void StartQuiet(BattleCore& core) {
    // The goblin is what keeps the battle going: with no enemy on the field the first result check
    // would declare a win after 53 steps. At row 120 it is far beyond the ten rows of the single
    // piece.
    core.Start(SetupOf({}), {&kPiece}, kSeed);
    core.Location().Spawn({0, 120}, R::Goblin, 1, kEnemyTeam, BattleCore::kEnemyFacing);
  }
  static void Steps(BattleCore& core, int count) {
    for (int i = 0; i < count; ++i) core.Step();
  }
  // Cancels the whole of the unit's maximum health by writing the patch directly. No event is
  // sent, so nothing that reacts to a blow takes part, and the core notices the death only on a
  // later step.
  static void Fell(UnitData& unit) { unit.patched[StatId::Health] = -unit.GetMaxStat(StatId::Health); }

 private:
  double archerPrice_ = 0;
};

TEST_F(BattleCoreTest, DealsTheDeckButItsLeadersAndThenTheSpells) {
  BattleCore core;
  BattleSetup setup = SetupOf({});
  // The deck now holds HumanLeader, Peasant, Archer and Ent. Both leaders are skipped and the
  // others keep their order, with the spells after them.
  setup.deck.push_back(R::Ent);  // a leader card stays out of the hand
  setup.levels.Set(R::Archer, 3);
  core.Start(setup, {&kPiece}, kSeed);
  std::vector<R> hand;
  for (const BattleCard& card : core.Hand()) hand.push_back(card.id);
  EXPECT_EQ(hand, (std::vector<R>{R::Peasant, R::Archer, R::MeteorFall, R::LionShield}));
  const BattleCard* archer = core.Card(R::Archer);
  ASSERT_NE(archer, nullptr);
  EXPECT_EQ(archer->level, 3);
  // The Archer is level 3 here, yet it still costs the two mana written into the catalogue by
  // SetUp: the level does not change the price.
  EXPECT_EQ(archer->manaPrice, 2);
  EXPECT_FLOAT_EQ(archer->maxCooldown, 8);
  EXPECT_FALSE(archer->spell);
  EXPECT_TRUE(core.Card(R::MeteorFall)->spell);
  EXPECT_EQ(core.Card(R::HumanLeader), nullptr);
}

// Every rule of the hand in one place; a refused card changes nothing.
TEST_F(BattleCoreTest, TheDoorRefusesWhatTheRulesForbidAndARefusalCostsNothing) {
  struct Case {
    const char* name;
    // Plays the cards that set the case up; then the last play is checked.
    std::function<std::optional<CardRefusal>(BattleCore&)> play;
    // An empty value means the play must be accepted.
    std::optional<CardRefusal> expected;
  };
  // The front belongs to the running battle, so it is read when the play is made and not when the
  // table is built.
  auto front = [](BattleCore& c) { return c.Location().battleFront; };
  const std::vector<Case> cases = {
      {"a unit on the front row", [&](BattleCore& c) { return c.Play(R::Peasant, {0, front(c)}); }, std::nullopt},
      {"a unit past the front", [&](BattleCore& c) { return c.Play(R::Peasant, {0, front(c) + 1}); },
       CardRefusal::PastFront},
      {"beside the field", [](BattleCore& c) { return c.Play(R::Peasant, {5, 0}); }, CardRefusal::OutsideField},
      {"behind the field", [](BattleCore& c) { return c.Play(R::Peasant, {0, LocationData::kMinRow - 1}); },
       CardRefusal::OutsideField},
      {"a meteor on the 2 mana left of 8",
       [](BattleCore& c) {
         // Eight mana less two for the Archer and four for the Peasant and the shield together
         // leaves two, and the meteor costs three. No step runs between the plays, so no mana
         // comes back.
         c.Play(R::Archer, {1, 0});
         c.Play(R::Peasant, {-1, 0});
         c.Play(R::LionShield, BattleCore::kLeaderCell);
         return c.Play(R::MeteorFall, {0, 120});
       },
       CardRefusal::NotEnoughMana},
      {"the shield again while it cools down",
       [](BattleCore& c) {
         // The shield costs no more than half of the full mana, so a second one could be paid for.
         // The refusal therefore comes from the cooldown, which starts with the play itself and
         // not with the next step.
         c.Play(R::LionShield, BattleCore::kLeaderCell);
         return c.Play(R::LionShield, BattleCore::kLeaderCell);
       },
       CardRefusal::Recharging},
      {"a meteor on empty ground", [](BattleCore& c) { return c.Play(R::MeteorFall, {0, 6}); }, CardRefusal::NoTarget},
      {"a meteor on the goblin far up", [](BattleCore& c) { return c.Play(R::MeteorFall, {0, 120}); }, std::nullopt},
      {"a shield on nobody", [](BattleCore& c) { return c.Play(R::LionShield, {3, 3}); }, CardRefusal::NoTarget},
      {"a card not in the hand", [](BattleCore& c) { return c.Play(R::Dragon, {0, 0}); }, CardRefusal::NotInHand},
      {"a play once the battle is won",
       [](BattleCore& c) {
         // Takes effect at once, without a step, so the play that follows already meets a finished
         // battle.
         c.DeclareVictory();
         return c.Play(R::Peasant, {0, 0});
       },
       CardRefusal::NotRunning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a battle of its own, so mana and cooldowns spent in one cannot decide the
    // next.
    BattleCore core;
    StartQuiet(core);
    const std::optional<CardRefusal> got = c.play(core);
    EXPECT_EQ(got, c.expected);
    const BattleLog& log = core.Log();
    if (c.expected) {
      // The refused play is neither paid nor kept; the plays before it are.
      const int kept = int(std::count_if(log.entries.begin(), log.entries.end(),
                                         [](const BattleLogEntry& e) { return e.kind == BattleLogEntry::Kind::Play; }));
      // Both numbers must leave out the refused play. In the case of the meteor on two mana, for
      // example, three plays went before it and three are kept.
      EXPECT_EQ(kept, core.CardsPlayed());
    } else {
      ASSERT_FALSE(log.entries.empty());
      EXPECT_EQ(log.entries.back().kind, BattleLogEntry::Kind::Play);
    }
  }
}

TEST_F(BattleCoreTest, APlayPaysStartsTheCooldownAndCountsTheSpawn) {
  BattleCore core;
  StartQuiet(core);
  // Refusal asks the same question as Play without paying for anything. Both return an empty
  // optional for a legal play, which is why success reads as EXPECT_FALSE throughout this file.
  ASSERT_FALSE(core.Refusal(R::Archer, {1, 0}));
  EXPECT_FALSE(core.Play(R::Archer, {1, 0}));
  EXPECT_FLOAT_EQ(core.GetMana(), BattleCore::kMaxMana - 2);
  EXPECT_FLOAT_EQ(core.Card(R::Archer)->cooldown, 8);
  EXPECT_EQ(Statistics::GetSpawns(R::Archer), 1);
  EXPECT_EQ(core.Refusal(R::Archer), CardRefusal::Recharging);
  // A played unit is added at the end of the list, so the last entry is the Archer just placed.
  const UnitData* archer = core.Location().units.back();
  EXPECT_EQ(archer->resourceId, R::Archer);
  EXPECT_EQ(archer->teamID, kPlayerTeam);
  // Eight seconds of steps and it is ready again.
  Steps(core, int(std::lround(8 / BattleCore::kStepSeconds)) - 1);
  // Eight seconds at 0.02 s a step are 400 steps. After 399 the card must still be recharging, and
  // the 400th frees it.
  EXPECT_EQ(core.Refusal(R::Archer), CardRefusal::Recharging);
  core.Step();
  EXPECT_FALSE(core.Refusal(R::Archer));
}

TEST_F(BattleCoreTest, ADropIsAimedOnTheFieldAndAUnitNoFurtherThanTheFront) {
  BattleCore core;
  StartQuiet(core);
  // The front is set by hand so that the expected rows do not depend on where the units happen to
  // stand.
  core.Location().battleFront = 5;
  // Aim moves a drop to the nearest legal cell instead of refusing it. Columns are held between -4
  // and 4. Rows stop at the front for a unit, so 9 becomes 5, but only at kMaxRow for a spell, so
  // the meteor keeps row 30 and has row 300 cut back.
  EXPECT_EQ(core.Aim(R::Peasant, {2, 9}), (Int2{2, 5}));
  EXPECT_EQ(core.Aim(R::Peasant, {-7, 3}), (Int2{-4, 3}));
  EXPECT_EQ(core.Aim(R::MeteorFall, {1, 30}), (Int2{1, 30}));
  EXPECT_EQ(core.Aim(R::MeteorFall, {6, 300}), (Int2{4, LocationData::kMaxRow}));
  EXPECT_EQ(core.LastRowFor(R::Archer), 5);
  EXPECT_EQ(core.LastRowFor(R::LionShield), LocationData::kMaxRow);
}

TEST_F(BattleCoreTest, ManaComesBackAtOnePointInFiveSecondsUpToEight) {
  BattleCore core;
  StartQuiet(core);
  EXPECT_FLOAT_EQ(core.GetMana(), 8);
  core.SpendMana(3);
  // Three spent from eight leaves five, and five seconds are 250 steps that add one point, giving
  // six. The sum of so many small additions is compared with a tolerance.
  Steps(core, int(5 / BattleCore::kStepSeconds));
  EXPECT_NEAR(core.GetMana(), 6, 1e-4);
  // Twenty more seconds would add four points and reach ten, so this checks the cap at eight,
  // where the value must be exact.
  Steps(core, int(20 / BattleCore::kStepSeconds));
  EXPECT_FLOAT_EQ(core.GetMana(), 8);
  core.AddMana(3);
  EXPECT_FLOAT_EQ(core.GetMana(), 8);
}

// The first decision comes 1.05 s in: on the 53rd step of 0.02 s, the first
// at or past it; with nothing to beat it wins the battle.
TEST_F(BattleCoreTest, TheFirstDecisionAndResultCheckComeAfterOnePointOFiveSeconds) {
  BattleCore core;
  core.Start(SetupOf({}), {&kPiece}, kSeed);
  std::vector<Status> told;
  // The listener is set after Start and so hears only what happens from then on. It must be told
  // of the win exactly once, even though more steps are asked for afterwards.
  core.onStatus = [&](Status status) { told.push_back(status); };
  Steps(core, 52);
  EXPECT_EQ(core.GetStatus(), Status::Running);
  core.Step();
  EXPECT_EQ(core.GetStatus(), Status::Won);
  EXPECT_EQ(told, (std::vector<Status>{Status::Won}));
  // A decided battle stands still.
  Steps(core, 10);
  EXPECT_EQ(core.Steps(), 53);
  // The end entry exists only once the battle is decided. Its step stays at 53 because the ten
  // extra calls to Step changed nothing.
  ASSERT_TRUE(core.Log().end);
  EXPECT_EQ(core.Log().end->step, 53);
  EXPECT_EQ(core.Log().end->result, "won");
}

TEST_F(BattleCoreTest, AFallenLeaderHoldsTheBattleUntilRevivedAndReviveHealsEveryLeader) {
  BattleCore core;
  StartQuiet(core);
  // A leader card the player brought besides the one leading the battle.
  UnitData& ent = core.Location().Spawn({2, -4}, R::Ent, 1, kPlayerTeam, BattleCore::kLeaderFacing);
  // The Ent joined after the setup's leader, so GetLeader must still return the first one. Without
  // that check the test could fell the same unit twice.
  UnitData* leader = core.Location().GetLeader();
  ASSERT_NE(leader, nullptr);
  ASSERT_NE(leader, &ent);
  Fell(*leader);
  Fell(ent);
  // Leaves mana well below its cap, so both a clock that wrongly ran on and the refill by Revive
  // would show.
  core.SpendMana(6);
  // Sixty steps reach past the first result check on step 53. The core then stops by itself, which
  // is why the step is read from it and not assumed to be 60.
  Steps(core, 60);
  ASSERT_EQ(core.GetStatus(), Status::LeaderFallen);
  const int64_t fellAt = core.Steps();
  const float mana = core.GetMana();
  Steps(core, 100);
  EXPECT_EQ(core.Steps(), fellAt) << "nothing moves while the leader lies fallen";
  EXPECT_FLOAT_EQ(core.GetMana(), mana);
  EXPECT_EQ(core.Refusal(R::Peasant, {0, 0}), CardRefusal::NotRunning);

  // Revive heals both leaders, fills the mana and lets the clock run again. It is logged at the
  // step where the battle stopped, since no step passed in between.
  core.Revive();
  EXPECT_EQ(core.GetStatus(), Status::Running);
  EXPECT_EQ(leader->GetStat(StatId::Health), leader->GetMaxStat(StatId::Health));
  EXPECT_EQ(ent.GetStat(StatId::Health), ent.GetMaxStat(StatId::Health));
  EXPECT_FLOAT_EQ(core.GetMana(), BattleCore::kMaxMana);
  EXPECT_EQ(core.Log().entries.back().kind, BattleLogEntry::Kind::Revive);
  EXPECT_EQ(core.Log().entries.back().step, fellAt);
  core.Step();
  EXPECT_EQ(core.Steps(), fellAt + 1);

  // With one leader of the player standing, the battle goes on.
  Fell(*leader);
  // Once the first check is past, five steps are enough for a fall to be noticed, so a battle
  // still running here means that one standing leader suffices.
  Steps(core, 5);
  EXPECT_EQ(core.GetStatus(), Status::Running);
  Fell(ent);
  Steps(core, 5);
  ASSERT_EQ(core.GetStatus(), Status::LeaderFallen);
  // Gives up the revive and settles the battle as lost. That state is final, so the Revive after
  // it must do nothing.
  core.Concede();
  EXPECT_EQ(core.GetStatus(), Status::Lost);
  core.Revive();
  EXPECT_EQ(core.GetStatus(), Status::Lost) << "a lost battle stays lost";
}

TEST_F(BattleCoreTest, HeldUnitsStandStillWhileManaAndCooldownsGoOn) {
  BattleCore core;
  StartQuiet(core);
  EXPECT_FALSE(core.Play(R::Peasant, {0, 0}));
  UnitData& walker = *core.Location().units.back();
  // The unit is put in the middle of a move by hand, with work left over, so that any step acting
  // on units would lower workLeft. This avoids waiting for the unit to decide to walk.
  walker.state = UnitState::Move;
  walker.workLeft = 1;
  // Mana at its cap could not rise, so some is spent to make the regeneration visible while the
  // units are held.
  core.SpendMana(2);
  core.HoldUnits(true);
  const float mana = core.GetMana();
  Steps(core, 25);
  EXPECT_EQ(walker.workLeft, 1);
  EXPECT_GT(core.GetMana(), mana);
  EXPECT_LT(core.Card(R::Peasant)->cooldown, core.Card(R::Peasant)->maxCooldown);
  core.HoldUnits(false);
  core.Step();
  EXPECT_LT(walker.workLeft, 1);
  const auto& entries = core.Log().entries;
  ASSERT_GE(entries.size(), 3u);
  // The last two entries are the hold at step 0 and the release at step 25. The step counter
  // therefore runs on while units are held, which a replay needs to release them at the right
  // moment.
  EXPECT_EQ(entries[entries.size() - 2].kind, BattleLogEntry::Kind::Hold);
  EXPECT_EQ(entries[entries.size() - 2].step, 0);
  EXPECT_EQ(entries.back().kind, BattleLogEntry::Kind::Release);
  EXPECT_EQ(entries.back().step, 25);
}

TEST_F(BattleCoreTest, AProjectileLandsHalfASecondAfterItWasLoosedOnTheBattlesClock) {
  BattleCore core;
  StartQuiet(core);
  UnitData& goblin = core.Location().Spawn({0, 20}, R::Goblin, 1, kEnemyTeam, BattleCore::kEnemyFacing);
  WorldEvent shot;
  // The target is set by hand and no shooter is involved, so the only thing measured is the time
  // of flight.
  shot.target = &goblin;
  shot.stats.Set(StatId::Damage, 5);
  core.SendBullet(shot, BulletType::Arrow);
  const double health = goblin.GetStat(StatId::Health);
  // Half a second is 25 steps. The health must be untouched after 24 of them and lower by exactly
  // five after the next.
  Steps(core, int(std::lround(BattleCore::kBulletFlightSeconds / BattleCore::kStepSeconds)) - 1);
  EXPECT_EQ(goblin.GetStat(StatId::Health), health);
  core.Step();
  EXPECT_EQ(goblin.GetStat(StatId::Health), health - 5);
}

// The same seed and the same plays on the same steps: the same battle, to
// the last bit of its state; another seed lays out another battle.
TEST_F(BattleCoreTest, TheSameSeedAndPlaysFightTheSameBattle) {
  auto fight = [](uint64_t seed) {
    BattleCore core;
    // Three level 1 goblins on a field of two pieces, which gives the seed something to lay out
    // differently.
    core.Start(SetupOf({{R::Goblin, 1, 3}}, 2), {&kPiece}, seed);
    for (int step = 0; step < 1500 && !core.IsOver(); ++step) {
      if (step == 20) core.Play(R::Peasant, {0, 0});
      if (step == 40) core.Play(R::Archer, {1, 0});
      // The row is read from the battle as it stands at step 400, so a difference between two runs
      // would also change this play. Whether the play is accepted does not matter, as long as it
      // goes the same way each time.
      if (step == 400) core.Play(R::Peasant, {-1, core.Location().battleFront});
      core.Step();
    }
    return std::make_pair(core.Steps(), core.Digest());
  };
  const auto first = fight(kSeed);
  EXPECT_EQ(fight(kSeed), first);
  // Only the digest is compared here, because two different battles may well run for the same
  // number of steps.
  EXPECT_NE(fight(kSeed + 1).second, first.second);
}

TEST_F(BattleCoreTest, ALogReplaysToTheSameEndAndDigest) {
  BattleCore core;
  core.Start(SetupOf({{R::Goblin, 1, 2}}, 2), {&kPiece}, kSeed);
  for (int step = 0; step < 6000 && !core.IsOver(); ++step) {
    if (step == 10) core.Play(R::Peasant, {0, -1});
    if (step == 30) core.Play(R::Archer, {1, -1});
    // From step 150 on, both cards are tried every 50 steps. Results are ignored on purpose: a
    // play refused for mana or cooldown leaves nothing in the log, so the replay has only the
    // accepted ones to repeat.
    if (step > 100 && step % 50 == 0) {
      core.Play(R::Peasant, {0, core.Location().battleFront});
      core.Play(R::Archer, {1, core.Location().battleFront});
    }
    // Sixty held steps in the middle of the fight make sure that the hold and its release travel
    // through the log too.
    if (step == 200) core.HoldUnits(true);
    if (step == 260) core.HoldUnits(false);
    core.Step();
  }
  ASSERT_TRUE(core.IsOver());
  ASSERT_TRUE(core.Log().end);
  std::string error;
  // The replay below runs on the log read back from text and not on the one in memory, so anything
  // the text failed to carry would change the digest.
  const auto log = BattleLog::FromText(core.Log().ToText(), error);
  ASSERT_TRUE(log) << error;
  EXPECT_EQ(log->ToText(), core.Log().ToText());
  // The log holds only the names of the field pieces, so the caller must hand in the same pieces
  // that the battle was fought on.
  const BattleReplay::Result replay = BattleReplay::Run(*log, {&kPiece});
  EXPECT_EQ(replay.error, "");
  EXPECT_EQ(replay.status, core.GetStatus());
  EXPECT_EQ(replay.steps, core.Steps());
  EXPECT_EQ(replay.digest, core.Digest());
  EXPECT_EQ(replay.digest, log->end->digest);
}

// Archer, Peasant and shield leave two mana of eight: a meteor on the next
// step is more than the battle would let the player pay.
TEST_F(BattleCoreTest, AReplayRefusesAPlayTheBattleWouldRefuseAndNamesItsLine) {
  const std::string text =
      "drumfield-battle 1\n"
      "seed 5\n"
      "pieces 1\n"
      "piece piece\n"
      "enemy Goblin 1 2\n"
      "deck HumanLeader Peasant Archer\n"
      "spells MeteorFall LionShield\n"
      "play 10 Archer 0 0\n"
      "play 10 Peasant 1 0\n"
      "play 10 LionShield 0 -5\n";
  std::string error;
  // The three plays leave two mana at step 10. One step gives back 0.2 * 0.02 = 0.004, so about
  // 2.004 is there at step 11 against a price of three.
  auto log = BattleLog::FromText(text + "play 11 MeteorFall 0 12\n", error);
  ASSERT_TRUE(log) << error;
  BattleReplay::Result replay = BattleReplay::Run(*log, {&kPiece});
  // A search that may only match at position 0 tests for a prefix, which leaves the exact
  // remaining mana at the end of the message open.
  EXPECT_EQ(replay.error.rfind("line 11: the play of MeteorFall on 0,12 at step 11 is refused: not enough mana (it costs 3, 2", 0), 0u)
      << replay.error;
  EXPECT_EQ(replay.steps, 11);

  // Two steps after the last plays there is just over two mana, enough for the Archer's price. Its
  // eight seconds of cooldown are what stop it.
  log = BattleLog::FromText(text + "play 12 Archer 2 0\n", error);
  ASSERT_TRUE(log) << error;
  replay = BattleReplay::Run(*log, {&kPiece});
  EXPECT_EQ(replay.error.rfind("line 11: the play of Archer on 2,0 at step 12 is refused: the card is recharging", 0), 0u)
      << replay.error;

  log = BattleLog::FromText(text + "revive 20\n", error);
  ASSERT_TRUE(log) << error;
  replay = BattleReplay::Run(*log, {&kPiece});
  EXPECT_EQ(replay.error, "") << "a revive of a leader still standing heals and goes on";
}

// The lessons a first battle waits for, by the names its hints report.
const std::vector<std::string> kLessons = {"spawn_peasant", "spell_shield"};

TEST_F(BattleCoreTest, TheLastEnemyKeepsItsLastPointUntilEveryLessonWasAsked) {
  BattleCore core;
  BattleSetup setup = SetupOf({{R::Goblin, 1, 2}});
  setup.lastEnemyStandsUntil = kLessons;
  core.Start(setup, {&kPiece}, kSeed);
  std::vector<UnitData*> goblins;
  for (UnitData* unit : core.Location().units)
    if (unit->teamID == kEnemyTeam) goblins.push_back(unit);
  // The enemies are on the field as soon as Start returns. The count must be right before the test
  // indexes the two goblins.
  ASSERT_EQ(goblins.size(), 2u);
  // Sends a bare damage event straight to the unit, so the outcome depends on the rules for taking
  // a blow and not on who is in reach.
  auto strike = [](UnitData& unit, double damage) {
    WorldEvent hit;
    hit.stats.Set(StatId::Damage, damage);
    unit.RecieveEvent(hit);
  };
  // With another enemy standing a blow fells as always.
  strike(*goblins[0], 1000);
  EXPECT_FALSE(goblins[0]->IsAlive());
  // The last one keeps its last point, however hard it is hit, until the last lesson is asked for.
  strike(*goblins[1], 1000);
  EXPECT_DOUBLE_EQ(goblins[1]->GetStat(StatId::Health), LocationData::kLastStandHealth);
  core.LessonAsked("spawn_peasant");
  // A name that is not on the list is ignored: the shield lesson must still be awaited and the
  // goblin must still survive the next blow.
  core.LessonAsked("a lesson nobody waits for");
  strike(*goblins[1], 1000);
  EXPECT_TRUE(goblins[1]->IsAlive());
  EXPECT_EQ(core.LessonsAwaited(), std::vector<std::string>{"spell_shield"});
  core.LessonAsked("spell_shield");
  EXPECT_TRUE(core.LessonsAwaited().empty());
  strike(*goblins[1], 1000);
  EXPECT_FALSE(goblins[1]->IsAlive());
  // The goblins died without a step being run, so the clock still has to pass the first result
  // check on step 53 before the win is declared.
  Steps(core, 100);
  EXPECT_EQ(core.GetStatus(), Status::Won);
}

TEST_F(BattleCoreTest, TheLastStandEndsOnItsOwnWhenTheLessonsNeverCome) {
  // One goblin far up the field, which never comes near in this time.
  BattleCore core;
  BattleSetup setup = SetupOf({});
  setup.lastEnemyStandsUntil = kLessons;
  core.Start(setup, {&kPiece}, kSeed);
  // Spawned after Start, and yet the rule of the last enemy must cover it, as the blow of 1000
  // below shows.
  UnitData* goblin = &core.Location().Spawn({0, 120}, R::Goblin, 1, kEnemyTeam, BattleCore::kEnemyFacing);
  WorldEvent hit;
  hit.stats.Set(StatId::Damage, 1000.0);
  goblin->RecieveEvent(hit);
  ASSERT_TRUE(goblin->IsAlive());
  // Held units' time does not count toward the stand.
  core.HoldUnits(true);
  // The limit is in simulated seconds, which pass more slowly than the battle's clock. Multiplying
  // by the slowdown and dividing by the step length gives the number of steps, and ten more clear
  // any rounding.
  Steps(core, int(LocationData::kLongestLastStand * BattleCore::kSimulationSlowdown / BattleCore::kStepSeconds) + 10);
  EXPECT_TRUE(core.Location().lastEnemyStands);
  core.HoldUnits(false);
  Steps(core, int(LocationData::kLongestLastStand * BattleCore::kSimulationSlowdown / BattleCore::kStepSeconds) + 10);
  EXPECT_FALSE(core.Location().lastEnemyStands);
  // Either outcome is allowed once the stand is over: the goblin may have fallen already, or it
  // needs one more blow, which must now kill it.
  if (goblin->IsAlive()) goblin->RecieveEvent(hit);
  EXPECT_FALSE(goblin->IsAlive());
}

TEST_F(BattleCoreTest, EveryCardCountsItsPlaysOfThisBattle) {
  BattleCore core;
  core.Start(SetupOf({{R::Goblin, 1, 2}}), {&kPiece}, kSeed);
  EXPECT_EQ(core.UnitsPlayed(), 0);
  ASSERT_FALSE(core.Play(R::Peasant, {0, -1}));
  ASSERT_FALSE(core.Play(R::Archer, {1, -1}));
  ASSERT_FALSE(core.Play(R::LionShield, core.Location().GetLeader()->position));
  // The refused play must not be counted, so the Peasant stays at one play below.
  EXPECT_TRUE(core.Play(R::Peasant, {0, -1})) << "still recharging";
  EXPECT_EQ(core.PlaysOf(R::Peasant), 1);
  EXPECT_EQ(core.PlaysOf(R::LionShield), 1);
  EXPECT_EQ(core.PlaysOf(R::MeteorFall), 0);
  EXPECT_EQ(core.PlaysOf(R::Ent), 0) << "a card not in the hand";
  // The Peasant and the Archer count, and the shield does not, since it is a spell.
  EXPECT_EQ(core.UnitsPlayed(), 2);
  // A new battle counts afresh, whatever the lifetime statistics say.
  EXPECT_GE(Statistics::Get(StatisticsType::SpawnUnit), 2);
  // Fought in the same process, where the static statistics still hold the earlier spawns, so a
  // count taken from them would not start at zero.
  BattleCore next;
  next.Start(SetupOf({{R::Goblin, 1, 2}}), {&kPiece}, kSeed);
  EXPECT_EQ(next.UnitsPlayed(), 0);
}

TEST_F(BattleCoreTest, TheLessonsAndTheDevelopmentDefeatReplayFromTheLog) {
  auto fight = [](bool lose) {
    // Held by pointer so that the finished battle can leave the lambda without being copied or
    // moved.
    auto core = std::make_unique<BattleCore>();
    BattleSetup setup = SetupOf({{R::Goblin, 1, 2}}, 2);
    setup.lastEnemyStandsUntil = kLessons;
    core->Start(setup, {&kPiece}, kSeed);
    for (int step = 0; step < 6000 && !core->IsOver(); ++step) {
      if (step == 10) core->Play(R::Peasant, {0, -1});
      if (step == 12) core->LessonAsked("spawn_peasant");
      if (step == 30) core->Play(R::Archer, {1, -1});
      if (step == 300) core->LessonAsked("spell_shield");
      if (step > 100 && step % 50 == 0) core->Play(R::Peasant, {0, core->Location().battleFront});
      // The defeat at step 200 falls between the two lessons, asked at 12 and 300, so the lost
      // battle ends with one of them still open.
      if (lose && step == 200) core->DeclareDefeat();
      // A battle waiting on a fallen leader stands still, and without this the loop would only
      // spin to its limit.
      if (core->GetStatus() == Status::LeaderFallen) core->Concede();
      core->Step();
    }
    return core;
  };
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "lost at once" : "fought out");
    const auto core = fight(lose);
    ASSERT_TRUE(core->IsOver());
    EXPECT_EQ(core->GetStatus(), lose ? Status::Lost : Status::Won);
    const std::string text = core->Log().ToText();
    // The lesson line records what the battle waits for, so it is there in both runs. The word
    // "taught" must appear only in the battle fought out, where the second lesson was asked too;
    // in the lost one the first lesson alone does not bring it.
    EXPECT_NE(text.find("lesson spell_shield\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("taught") != std::string::npos, !lose) << text;
    std::string error;
    const auto log = BattleLog::FromText(text, error);
    ASSERT_TRUE(log) << error;
    EXPECT_EQ(log->ToText(), text);
    const BattleReplay::Result replay = BattleReplay::Run(*log, {&kPiece});
    EXPECT_EQ(replay.error, "");
    EXPECT_EQ(replay.digest, core->Digest());
  }
}

TEST(BattleLogText, UnreadableLinesAreNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::string head = "drumfield-battle 1\nseed 1\n";
  const Case cases[] = {
      {"", "line 0: not a battle log: it is empty"},
      {"a battle\n", "line 1: not a battle log"},
      {"drumfield-battle 2\n", "line 1: a battle log of version 2 is not known"},
      {"drumfield-battle 1\nseed many\n", "line 2: a seed is one whole number"},
      {"drumfield-battle 1\nenemy Goblin 1\n", "line 2: an enemy is"},
      {"drumfield-battle 1\nenemy Gobbo 1 2\n", "line 2: no card is called \"Gobbo\""},
      {"drumfield-battle 1\nenemy Goblin 1 51\n", "line 2: \"51\" is no count"},
      {"drumfield-battle 1\nlevel Peasant -1\n", "line 2: \"-1\" is no level"},
      {"drumfield-battle 1\nplay 5 Peasant 0\n", "line 2: a play is"},
      {"drumfield-battle 1\nplay 5 Peasant 0 x\n", "line 2: \"0 x\" is no cell"},
      {"drumfield-battle 1\nplay 9 Peasant 0 0\nplay 5 Peasant 0 0\n", "line 3: step 5 comes before"},
      {"drumfield-battle 1\nrevive\n", "line 2: \"revive STEP\""},
      {"drumfield-battle 1\nend 5 won 12\n", "line 2: an end is"},
      {"drumfield-battle 1\ncheat 5\n", "line 2: \"cheat\" is nothing a battle log says"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(BattleLog::FromText(c.text, error));
    // The table holds only the beginning of each message, so the wording after it may change
    // freely.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::string error;
  // Notes and blank lines are skipped, the carriage return of a Windows line ending is dropped,
  // and a piece's name runs to the end of its line, spaces included.
  const auto log = BattleLog::FromText(head + "# a note\n\npiece Chunks/a piece with spaces\r\n", error);
  ASSERT_TRUE(log) << error;
  EXPECT_EQ(log->setup.fieldPieces, (std::vector<std::string>{"Chunks/a piece with spaces"}));
}

}  // namespace
}  // namespace drumfield

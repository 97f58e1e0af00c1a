/*
 * Plays a real battle through BattleCore and checks which lesson falls due after which play, when
 * the nudge for an idle player speaks and what it offers. The fixture starts a battle before each
 * of its tests; Due asks for the lessons of the moment and PlayLesson carries one out on the cell
 * BattleLessons itself picks, so that one play sets up the next question. Mana is filled between
 * plays to keep cost out of the answer. The last test has no battle: it changes static tutorial,
 * statistics and map state, and so has to put that state back.
 */
#include "src/tutorial/battle_lessons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/battle/battle_core.h"
#include "src/battle/field_piece.h"
#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"
#include "src/tutorial/battle_nudge.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/tutorial_skip.h"
#include "src/tutorial/tutorial_step.h"
#include "src/campaign/world_map.h"

namespace drumfield {
namespace {

using engine::Int2;
using R = ResourceId;

// Start takes the address of this piece, so it lives outside the fixture and outlasts each core.
const FieldPiece kPiece{10, {}};
constexpr uint64_t kSeed = 32;

// The new player's hand against one goblin far up the field, which comes
// near only when a test puts it there.
class BattleLessonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleSetup setup;
    setup.fieldPieces = {"piece"};
    setup.totalPieces = 1;
    setup.deck = {R::HumanLeader, R::Peasant, R::Archer};
    setup.spells = {R::MeteorFall, R::LionShield};
    // Spells get a level as well as units, since the lessons play both.
    for (R card : {R::HumanLeader, R::Peasant, R::Archer, R::MeteorFall, R::LionShield}) setup.levels.Set(card, 1);
    core.SetCountsStatistics(false);
    core.Start(setup, {&kPiece}, kSeed);
    farGoblin = &core.Location().Spawn({0, 120}, R::Goblin, 1, kEnemyTeam, BattleCore::kEnemyFacing);
  }
  // The result keeps the order of kAll, so comparing it with a list checks the order and that
  // nothing else is due.
  std::vector<Lesson> Due(bool rested) const {
    std::vector<Lesson> due;
    for (Lesson lesson : BattleLessons::kAll)
      if (BattleLessons::Due(lesson, core, rested)) due.push_back(lesson);
    return due;
  }
  // Play returns something that tests true when it refuses, so ASSERT_FALSE means the card was
  // played. A failed ASSERT leaves only this helper; the calling test goes on.
  void PlayLesson(Lesson lesson) {
    auto cell = BattleLessons::Target(lesson, core);
    ASSERT_TRUE(cell) << BattleLessons::Name(lesson);
    ASSERT_FALSE(core.Play(BattleLessons::Card(lesson), *cell)) << BattleLessons::Name(lesson);
  }
  // Adds a whole bar whatever is left, so a test need not know what the last play cost.
  void FillMana() { core.AddMana(BattleCore::kMaxMana); }

  BattleCore core;
  UnitData* farGoblin = nullptr;
};

TEST_F(BattleLessonsTest, EachLessonComesFromThePlayersOwnPlaysInItsOrder) {
  using L = Lesson;
  EXPECT_EQ(Due(false), std::vector<L>{L::Peasant});
  PlayLesson(L::Peasant);
  // The Archer follows once the Peasant's hint has rested, with no kill.
  EXPECT_EQ(Due(false), std::vector<L>{});
  // Nothing but the rest differs from the check above.
  EXPECT_EQ(Due(true), std::vector<L>{L::Archer});
  EXPECT_EQ(core.Location().enemiesKilled, 0);
  PlayLesson(L::Archer);
  // With the bar filled, an empty answer below can only come from the missing target, not from the
  // price.
  FillMana();
  // The meteor waits for an enemy within its reach of the front.
  EXPECT_EQ(Due(true), std::vector<L>{});
  // The goblin stands exactly on the last row of the reach, so the limit itself counts as near.
  core.Location().Spawn({1, core.Location().battleFront + BattleLessons::kMeteorReachRows}, R::Goblin, 1, kEnemyTeam,
                        BattleCore::kEnemyFacing);
  EXPECT_EQ(Due(true), std::vector<L>{L::Meteor});
  EXPECT_EQ(BattleLessons::Target(L::Meteor, core), core.NearestToFront(kEnemyTeam));
  PlayLesson(L::Meteor);
  FillMana();
  EXPECT_EQ(Due(true), std::vector<L>{L::Shield});
  EXPECT_EQ(BattleLessons::Target(L::Shield, core), core.NearestToFront(kPlayerTeam));
  PlayLesson(L::Shield);
  FillMana();
  EXPECT_EQ(Due(true), std::vector<L>{}) << "every lesson was given once";
}

TEST_F(BattleLessonsTest, NoLessonAsksForACardThePlayerCannotPayOrAfterTheBattle) {
  // The Peasant would be due here but for the empty bar, as the check after FillMana shows.
  core.SpendMana(core.GetMana());
  EXPECT_EQ(Due(true), std::vector<Lesson>{});
  FillMana();
  EXPECT_EQ(Due(true), std::vector<Lesson>{Lesson::Peasant});
  core.DeclareVictory();
  EXPECT_EQ(Due(true), std::vector<Lesson>{});
}

TEST_F(BattleLessonsTest, TheLessonsAreNamedAsTheirHintsAreReported) {
  for (Lesson lesson : BattleLessons::kAll) EXPECT_EQ(BattleLessons::Named(BattleLessons::Name(lesson)), lesson);
  // A hint that is no lesson gives an empty result rather than some default lesson.
  EXPECT_FALSE(BattleLessons::Named("info_about_leader"));
}

TEST_F(BattleLessonsTest, TheNudgeComesWithFullManaLeftUnspentAndOffersTheCheapestCard) {
  // The limit is inclusive: a tenth of a second short is too early, the exact value is enough.
  EXPECT_FALSE(BattleNudge::Due(core, BattleNudge::kIdleSeconds - 0.1f));
  EXPECT_TRUE(BattleNudge::Due(core, BattleNudge::kIdleSeconds));
  core.SpendMana(0.5f);
  EXPECT_FALSE(BattleNudge::Due(core, BattleNudge::kIdleSeconds * 10)) << "the mana is not full";
  FillMana();

  auto first = BattleNudge::Suggest(core);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->card, R::Peasant);
  // No refusal means the suggested card can be played on the suggested cell as it stands.
  EXPECT_FALSE(core.Refusal(first->card, first->cell));
  // While the Peasant recharges the next cheapest; a spell only where it takes someone.
  ASSERT_FALSE(core.Play(first->card, first->cell));
  FillMana();
  auto second = BattleNudge::Suggest(core);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->card, R::Archer);
  ASSERT_FALSE(core.Play(second->card, second->cell));
  FillMana();
  EXPECT_FALSE(BattleNudge::Suggest(core)) << "a spell on an enemy out of sight";
  UnitData& near = core.Location().Spawn({2, core.Location().battleFront + BattleNudge::kSpellReachRows}, R::Goblin, 1,
                                         kEnemyTeam, BattleCore::kEnemyFacing);
  auto third = BattleNudge::Suggest(core);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->card, R::MeteorFall);
  // The spell is aimed at the near goblin's own cell, not at the one waiting in row 120.
  EXPECT_EQ(third->cell, near.position);
}

TEST(BattleLessonsToCome, OnlyAFirstBattleTheTutorialTeachesWaitsForItsLessons) {
  const std::vector<std::string> wanted = {"spawn_peasant", "no_such_lesson", "spell_shield"};
  // The unknown name is dropped and the other two keep their order.
  const std::vector<std::string> taught = {"spawn_peasant", "spell_shield"};
  struct Case {
    const char* what;
    std::function<void()> before;
    bool waits;
  };
  const Case cases[] = {
      {"a new player", [] {}, true},
      {"the tutorial turned off", [] { HintDirector::SetEnabled(false); }, false},
      {"the tutorial skipped", [] { TutorialSkip::Skip(); }, false},
      {"the first world won in", [] { WorldMap::Data().Current()->Conquer({0, 0}); }, false},
  };
  // Cases share static state, so the profile and both data links are reset before each change;
  // otherwise a skip or a conquest would carry over into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalProfile{}.Reset();
    Statistics::ResetDataLink();
    WorldMap::ResetDataLink();
    c.before();
    EXPECT_EQ(TutorialConfig::LessonsToCome(wanted), c.waits ? taught : std::vector<std::string>{});
    // Only EXPECT is used above, so this line is reached even when a case fails and the next one
    // starts with hints on.
    HintDirector::SetEnabled(true);
  }
  // Clears what the last case conquered, for the tests that run after this one.
  LocalProfile{}.Reset();
  Statistics::ResetDataLink();
  WorldMap::ResetDataLink();
}

}  // namespace
}  // namespace drumfield

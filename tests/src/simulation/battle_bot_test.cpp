/*
 * Plays whole simulated battles with four kinds of bot and checks their moves and their results. A
 * battle and a bot, each built from a seed, are driven in lockstep: the bot updates, then the
 * battle steps. The battle's observer is called on play attempts, and the checks on mana,
 * cooldown, placement and order sit there. Win rates are compared through SimulationRunner, which
 * runs a batch of battles for each bot.
 */
#include "src/simulation/battle_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "src/battle/unit_data.h"
#include "src/simulation/simulated_battle.h"
#include "src/simulation/simulation_runner.h"
#include "src/simulation/simulation_fixture.h"
#include "src/tutorial/battle_lessons.h"
#include "src/tutorial/hint_director.h"
#include "src/tutorial/tutorial_step.h"

namespace drumfield {
namespace {

using testing::CellOf;
using testing::JobOf;

TEST(BattleBotTest, NeverBreaksARuleOfTheHand) {
  // Short battles, each action checked against the state the hand saw.
  const std::vector<SimulatedCell> cells = {
      CellOf({{ResourceId::Goblin, 1, 2}}),
      CellOf({{ResourceId::Skeleton, 2, 3}, {ResourceId::Archer, 1, 1}}),
  };
  constexpr int kSeeds = 75;
  // Battles keep to themselves, so they are checked three at a time.
  constexpr int kThreads = 3;
  std::atomic<int> actions{0};
  std::atomic<int> played{0};
  auto check = [&](BotKind kind, size_t c, int seed) {
    SimulatedBattle battle(cells[c], SimulatedDecks::NewProfile(), uint64_t(seed));
    // Battle and bot are both seeded from the loop's seed, by different formulas, so the kind,
    // cell and seed in a failure message are enough to replay it.
    BattleBot bot(kind, uint64_t(seed) * 31 + 1);
    battle.observer = [&](const SimulatedBattle::PlayAttempt& attempt) {
      ++actions;
      const std::string where = std::string(BattleBot::Name(kind)) + " cell " + std::to_string(c) + " seed " +
                                std::to_string(seed) + " " + ResourceIdName(attempt.card.id);
      EXPECT_LE(attempt.card.manaPrice, attempt.manaBefore) << where;
      EXPECT_LE(attempt.card.cooldown, 0) << where;
      if (!attempt.card.spell) {
        EXPECT_LE(attempt.cell.y, attempt.battleFront) << where;
      }
      // The hand may still find nothing under a spell; it refuses nothing else.
      EXPECT_TRUE(!attempt.refusal || *attempt.refusal == CardRefusal::NoTarget)
          << where << " refused: " << CardRefusalName(*attempt.refusal);
      if (!attempt.refusal) {
        ++played;
        EXPECT_GE(battle.Mana(), 0) << where;
      }
    };
    while (!battle.IsOver()) {
      bot.Update(battle);
      battle.Step();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the workers run.
    workers.emplace_back([&, t] {
      for (BotKind kind : {BotKind::Greedy, BotKind::Random})
        for (size_t c = 0; c < cells.size(); ++c)
          for (int seed = t; seed < kSeeds; seed += kThreads) check(kind, c, seed);
    });
  }
  // The workers must end before the counters and locals they share are read or go out of scope.
  // The two bots play 300 battles here, and the floor of 4 * 75 * 2 = 600 asks for more than two
  // plays a battle on average.
  for (std::thread& worker : workers) worker.join();
  // The check saw real play, not an idle hand.
  EXPECT_GT(played.load(), 4 * kSeeds * int(cells.size()));
  EXPECT_GE(actions.load(), played.load());
}

TEST(BattleBotTest, IdleBotPlaysNothing) {
  SimulatedBattle battle(CellOf({{ResourceId::Goblin, 1, 2}}), SimulatedDecks::NewProfile(), 1);
  BattleBot bot(BotKind::Idle, 1);
  int attempts = 0;
  // Attempts are counted, refused ones too, so the idle bot must not even try.
  battle.observer = [&](const SimulatedBattle::PlayAttempt&) { ++attempts; };
  for (int frame = 0; frame < 600; ++frame) {
    bot.Update(battle);
    battle.Step();
  }
  EXPECT_EQ(attempts, 0);
}

TEST(BattleBotTest, TutorialBotPlaysTheLessonsInTheirOrderWithoutWaitingForAKill) {
  // The first battle's two goblins, waiting for the four lessons before the last may fall.
  SimulatedCell cell = CellOf({{ResourceId::Goblin, 1, 2}}, 2);
  for (Lesson lesson : BattleLessons::kAll) cell.lessons.push_back(BattleLessons::Name(lesson));
  constexpr int kSeeds = 30;
  int archerBeforeAKill = 0;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SimulatedBattle battle(cell, SimulatedDecks::NewProfile(), uint64_t(seed), true);
    BattleBot bot(BotKind::Tutorial, uint64_t(seed) + 1);
    std::vector<ResourceId> firsts;
    float peasantAt = -1;
    battle.observer = [&](const SimulatedBattle::PlayAttempt& attempt) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " " << ResourceIdName(attempt.card.id));
      // Only accepted plays count, and only the first of each card, so firsts ends up as the order
      // in which the cards were introduced.
      if (attempt.refusal) return;
      if (std::find(firsts.begin(), firsts.end(), attempt.card.id) != firsts.end()) return;
      firsts.push_back(attempt.card.id);
      const LocationData& location = battle.Location();
      if (attempt.card.id == ResourceId::Peasant) peasantAt = battle.Seconds();
      if (attempt.card.id == ResourceId::Archer) {
        // Straight after the Peasant's shadow has rested, kill or no kill.
        EXPECT_LE(battle.Seconds() - peasantAt, TutorialConfig::kShadowRestSeconds + HintDirector::kCheckInterval + 0.05f);
        if (location.enemiesKilled == 0) ++archerBeforeAKill;
      }
      if (attempt.card.spell) {
        // Spells go where the hand points: the unit of that side nearest the front.
        const int team = attempt.card.id == ResourceId::MeteorFall ? kEnemyTeam : kPlayerTeam;
        const UnitData* nearest = location.GetClosest({0, location.battleFront},
                                                      [team](const UnitData& u) { return u.teamID == team; });
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(attempt.cell, nearest->position);
      }
    };
    while (!battle.IsOver()) {
      bot.Update(battle);
      battle.Step();
    }
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    const std::vector<ResourceId> lessons = {ResourceId::Peasant, ResourceId::Archer, ResourceId::MeteorFall,
                                             ResourceId::LionShield};
    // The lists must match exactly: a fifth card, a missing one or a swapped pair fails.
    EXPECT_EQ(firsts, lessons);
    EXPECT_EQ(bot.lessonsAsked(), int(lessons.size()));
    EXPECT_TRUE(battle.Outcome().won);
  }
  // Holds only if in each of the 30 seeds the Archer came down with no enemy killed yet.
  EXPECT_EQ(archerBeforeAKill, kSeeds) << "the Archer waited for a kill";
}

TEST(BattleBotTest, GreedyBeatsRandomBeatsIdle) {
  struct Case {
    const char* name;
    SimulatedCell cell;
  };
  const std::vector<Case> cases = {
      {"skeletons and zombies", CellOf({{ResourceId::Skeleton, 3, 4}, {ResourceId::Zombie, 2, 2}})},
      {"a goblin swarm", CellOf({{ResourceId::Goblin, 2, 6}})},
      {"an orc band", CellOf({{ResourceId::Orc, 2, 3}, {ResourceId::Goblin, 2, 2}})},
  };
  constexpr int kRuns = 40;
  constexpr int kIdleRuns = 3;
  for (const Case& c : cases) {
    // Results come back in the order of the jobs. One idle win in three runs would already give a
    // rate of 0.33 and fail the zero check.
    const auto results = SimulationRunner::Run({JobOf(c.cell, BotKind::Greedy, kRuns), JobOf(c.cell, BotKind::Random, kRuns),
                                                JobOf(c.cell, BotKind::Idle, kIdleRuns)},
                                               3);
    const double greedy = SimulationRunner::Summarize(results[0]).winRate;
    const double random = SimulationRunner::Summarize(results[1]).winRate;
    const double idle = SimulationRunner::Summarize(results[2]).winRate;
    // Strictly greater, so a cell that both bots always win would fail; the cells have to be hard
    // enough to tell them apart.
    EXPECT_GT(greedy, random) << c.name;
    EXPECT_GT(random, idle) << c.name;
    EXPECT_EQ(idle, 0) << c.name;
  }
}

}  // namespace
}  // namespace drumfield

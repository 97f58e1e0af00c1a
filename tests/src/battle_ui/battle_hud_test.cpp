/*
 * Checks the battle screen's head-up display while a real battle runs. Each test starts the battle
 * through the inherited fixture, changes something in the world, the slider or the HUD itself, and
 * then reads the widgets. Changes made in the world mostly need a frame before the HUD shows them.
 * Enemies are chosen with SetEnemies() before StartBattle().
 */
#include "src/battle_ui/battle_hud.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "src/battle/unit_data.h"
#include "src/battle_ui/pause_popup.h"
#include "src/economy/player_resources.h"
#include "src/scenes/gameplay_scene_fixture.h"
#include "src/tutorial/anchor.h"

namespace drumfield::testing {
namespace {

class BattleHudTest : public BattleResultTest {
 protected:
  // Valid only once a battle is running, so tests call StartBattle() first. The reference is
  // looked up anew on each call rather than kept.
  BattleHUD& Hud() {
    EXPECT_NE(BattleHUD::Instance(), nullptr);
    return *BattleHUD::Instance();
  }
  ObjectSlider& Boxes() { return *Hud().objectSlider.Get(); }
  // Uses the HUD's own colour constants, so the boxes can be checked against those same constants.
  static ObjectSliderModel BoxesModel(float value, int max) {
    ObjectSliderModel m;
    m.value = value;
    m.max = max;
    m.boxColor = BattleHUD::kBoxColor;
    m.halfedColor = BattleHUD::kHalfedColor;
    m.boxDisabledColor = BattleHUD::kBoxDisabledColor;
    return m;
  }
  // Compares exactly, alpha included, so a blended or slightly tinted colour counts as different.
  static bool SameColor(engine::Rgba a, engine::Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
};

TEST_F(BattleHudTest, ManaCounterShowsWholePointsOnly) {
  struct Case {
    float mana;
    const char* shown;
  };
  // 7.9 and 0.99 tell cutting off from rounding, which would show 8 and 1.
  for (Case c : {Case{7.9f, "7"}, Case{8, "8"}, Case{0.99f, "0"}, Case{0, "0"}, Case{5.4f, "5"}}) {
    EXPECT_EQ(BattleHUD::ManaText(c.mana), c.shown) << c.mana;
  }
  World& world = StartBattle();
  FarEnemy(world);
  world.SpendMana(0.1f);
  Frames(1, kFrame);
  // The "7" below proves something only while the mana is still short of 8 after the frame.
  ASSERT_LT(world.GetMana(), 8);
  EXPECT_EQ(Hud().manaCounter->text(), "7");
}

TEST_F(BattleHudTest, EightBoxesWithFivePointFourManaFillFiveAndForty) {
  StartBattle();
  // The slider is filled directly and no frame runs before the checks, because the HUD would put
  // the battle's own mana back.
  Boxes().Populate(BoxesModel(5.4f, 8));
  ASSERT_EQ(Boxes().list.size(), 8u);
  struct Box {
    float fill;
    engine::Rgba color;
  };
  // Box i holds what is left of 5.4 after i whole points, kept between 0 and 1: box 4 is full, box
  // 5 gets 0.4 and box 6 gets 0. Every box that is not full wears the halved colour, even an empty
  // one.
  const Box expected[] = {{1, BattleHUD::kBoxColor},    {1, BattleHUD::kBoxColor},    {1, BattleHUD::kBoxColor},
                          {1, BattleHUD::kBoxColor},    {1, BattleHUD::kBoxColor},    {0.4f, BattleHUD::kHalfedColor},
                          {0, BattleHUD::kHalfedColor}, {0, BattleHUD::kHalfedColor}};
  for (size_t i = 0; i < 8; ++i) {
    ObjectSliderEntry* box = Boxes().list[i].Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->node()->activeSelf()) << i;
    EXPECT_NEAR(box->fill->fillAmount, expected[i].fill, 1e-4) << "box " << i;
    EXPECT_TRUE(SameColor(box->fill->color, expected[i].color)) << "box " << i;
    EXPECT_TRUE(SameColor(box->back->color, BattleHUD::kBoxDisabledColor)) << "box " << i;
  }
}

TEST_F(BattleHudTest, BoxesGrowWithTheMaximumAndHideWhenItShrinks) {
  StartBattle();
  struct Step {
    int max;
    size_t made;
  };
  // The second number is the largest maximum so far: going from 10 down to 6 keeps ten boxes and
  // hides four, and going up to 9 shows three of those again.
  for (Step step : {Step{8, 8}, Step{10, 10}, Step{6, 10}, Step{9, 10}}) {
    Boxes().Populate(BoxesModel(3, step.max));
    ASSERT_EQ(Boxes().list.size(), step.made) << "max " << step.max;
    for (size_t i = 0; i < step.made; ++i) {
      ASSERT_TRUE(Boxes().list[i]) << "box " << i << " was destroyed";
      EXPECT_EQ(Boxes().list[i]->node()->activeSelf(), int(i) < step.max) << "max " << step.max << " box " << i;
    }
  }
  // The running battle shows its own eight again, the surplus kept hidden.
  Frames(2, kFrame);
  EXPECT_EQ(Boxes().list.size(), 10u);
  EXPECT_TRUE(Boxes().list[7]->node()->activeSelf());
  EXPECT_FALSE(Boxes().list[8]->node()->activeSelf());
}

TEST_F(BattleHudTest, LeaderHealthIsShownFromTheStartAndFollowsDamage) {
  World& world = StartBattle();
  FarEnemy(world);
  auto* slider = Hud().leaderHealth->GetBehaviour<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_NE(Hud().leaderIcon->sprite, nullptr);

  UnitData* leader = world.Location().GetLeader();
  leader->patched[StatId::Health] = -leader->GetMaxStat(StatId::Health) / 2;
  // No frame runs between this call and the check, so the bar has to follow the notification
  // itself.
  leader->avatar->HealthChanged(-leader->GetMaxStat(StatId::Health) / 2);
  EXPECT_FLOAT_EQ(Hud().leaderHealth->value, 0.5f);
}

TEST_F(BattleHudTest, EnemyProgressCountsTheEnemiesWithATickForEach) {
  SetEnemies({{ResourceId::Goblin, 1, 4}});
  World& world = StartBattle();
  Frames(1, kFrame);
  ASSERT_NE(Hud().enemyTicks.Get(), nullptr);
  EXPECT_EQ(Hud().enemyTicks->node()->children().size(), 4u);
  // Only the counter is changed and no unit dies; one of four enemies gives 1 / 4 = 0.25.
  world.Location().enemiesKilled = 1;
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(Hud().geoSlider->value, 0.25f);
}

// A kill pays its attack times its defence, so the bar's maximum is what the
// battle's enemies are worth, not how many there are: the bar never reads
// more points than its maximum ("11/2").
TEST_F(BattleHudTest, BattlePointsNeverPassTheirMaximum) {
  SetEnemies({{ResourceId::Goblin, 1, 2}, {ResourceId::Orc, 1, 1}});
  World& world = StartBattle();
  Frames(1, kFrame);
  // The enemies and their worth are gathered before the first kill, so no kill happens while the
  // loop walks the location's units.
  std::vector<UnitData*> enemies;
  double worth = 0;
  for (UnitData* ud : world.Location().units) {
    if (ud->teamID != kEnemyTeam) continue;
    enemies.push_back(ud);
    worth += ud->GetMaxStat(StatId::Attack) * ud->GetMaxStat(StatId::Defense);
  }
  ASSERT_EQ(enemies.size(), 3u);
  // Were the worth equal to the head count of 3, a maximum that merely counted enemies would pass
  // unnoticed.
  ASSERT_GT(worth, double(enemies.size()));
  EXPECT_EQ(Hud().battlePoints->max, worth);
  for (UnitData* ud : enemies) {
    world.Location().Kill(*ud);
    Frames(1, kFrame);
    const double won = PlayerResources::Data()[ResourceId::BattlePoints];
    EXPECT_GT(won, 0);
    EXPECT_EQ(Hud().battlePoints->max, worth) << "after " << won << " points";
    EXPECT_LE(won, Hud().battlePoints->max);
  }
  // With every enemy dead the points come to exactly the maximum, so the bar ends full.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::BattlePoints], worth);
}

TEST_F(BattleHudTest, TutorialAnchorsAreClaimed) {
  StartBattle();
  for (const char* name : {"leaderHealth", "heroBar", "spellBar", "allMana", "milestone"}) {
    EXPECT_TRUE(Anchor::HaveAnchor(name)) << name;
  }
}

TEST_F(BattleHudTest, PauseThenRetreatLeavesWithoutAResult) {
  World& world = StartBattle();
  FarEnemy(world);
  Hud().Pause();
  EXPECT_EQ(OpenPopup(), PausePopup::kName);
  Hud().Resume();
  EXPECT_EQ(OpenPopup(), "");
  Hud().Retreat();
  RunFor(0.5f, kFrame);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "lobby");
  // The sum is zero only if neither a win nor a loss was recorded, given that the counters do not
  // go below zero.
  EXPECT_EQ(Statistics::Get(StatisticsType::Win) + Statistics::Get(StatisticsType::Lose), 0);
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.empty());
}

}  // namespace
}  // namespace drumfield::testing

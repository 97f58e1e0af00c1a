/*
 * Covers starting straight into one battle from the command line, in the order a launch would go.
 * Extract takes the option's value out of the arguments, Parse turns "World:x,y" into a request,
 * and Resolve also looks for a battle cell there in the world's file. SetPending keeps the request
 * until SceneAfterStartUp uses it up, fills the current battle and names the scene. The first
 * three report a failure with an error text, while the last falls back to the scene it was given.
 * The pending request and the campaign data outlive a test, so the start tests clear both.
 */
#include "src/campaign/dev_battle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

using engine::Int2;

struct ParseCase {
  const char* text;
  // Empty when the text has to be refused.
  std::optional<DevBattle::Request> expected;
  // A part of the error message when the value is refused.
  const char* error = "";
};

TEST(DevBattleTest, ParsesWorldAndCell) {
  // A text without a colon has no world name at all, while ":0,0" has an empty one, which is
  // reported as unknown. Names are case-sensitive. The numbers are read strictly: a space, a plus
  // sign, a fraction or a third number is refused, and so is 99999999999, which does not fit an
  // int.
  const std::vector<ParseCase> cases = {
      {"Grimwald:0,0", DevBattle::Request{WorldId::Grimwald, {0, 0}}},
      {"Grimwald:-3,5", DevBattle::Request{WorldId::Grimwald, {-3, 5}}},
      {"IceWorld:12,-4", DevBattle::Request{WorldId::IceWorld, {12, -4}}},
      {"", std::nullopt, "no world name"},
      {"Grimwald", std::nullopt, "no world name"},
      {"Grimwald:", std::nullopt, "two whole numbers"},
      {"Grimwald:1", std::nullopt, "two whole numbers"},
      {"Grimwald:1,", std::nullopt, "two whole numbers"},
      {"Grimwald:,1", std::nullopt, "two whole numbers"},
      {"Grimwald:1,2,3", std::nullopt, "two whole numbers"},
      {"Grimwald:1.5,2", std::nullopt, "two whole numbers"},
      {"Grimwald:a,b", std::nullopt, "two whole numbers"},
      {"Grimwald: 1,2", std::nullopt, "two whole numbers"},
      {"Grimwald:+1,2", std::nullopt, "two whole numbers"},
      {"Grimwald:99999999999,0", std::nullopt, "two whole numbers"},
      {"grimwald:0,0", std::nullopt, "unknown world 'grimwald'"},
      {"None:0,0", std::nullopt, "unknown world 'None'"},
      {"Atlantis:0,0", std::nullopt, "worlds: Grimwald, IceWorld"},
      {":0,0", std::nullopt, "unknown world ''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto request = DevBattle::Parse(c.text, error);
    EXPECT_EQ(request, c.expected);
    if (!c.expected) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

TEST(DevBattleTest, ResolveNeedsABattleCellOfAWorldFile) {
  struct Case {
    const char* text;
    bool ok;
    const char* error;
  };
  // Resolve tells apart a cell that is absent, a decoration cell, which cannot be fought, and a
  // known world without a file. "Grimwald:zero" shows that Parse's own error is passed on
  // unchanged.
  const std::vector<Case> cases = {
      {"Grimwald:0,0", true, ""},
      {"Grimwald:2,0", true, ""},
      {"Grimwald:1,0", false, "Grimwald has no battle cell at 1,0"},
      {"Grimwald:-4,0", false, "has no battle cell at -4,0"},  // a decoration cell
      {"Grimwald:100,100", false, "has no battle cell at 100,100"},
      {"Shell:0,0", false, "the world Shell has no map yet (no Worlds/Shell)"},
      {"Grimwald:zero", false, "two whole numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto request = DevBattle::Resolve(c.text, error);
    EXPECT_EQ(request.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

// Extract edits the list in place and removes both the option and its value. When the option is
// repeated the last value wins and all its uses are removed. "A:1,1" passes here, as the value is
// not checked until it is parsed.
TEST(DevBattleTest, ExtractTakesTheOptionOutOfTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::optional<std::string> value;
    std::vector<std::string> rest;
  };
  const std::vector<Case> cases = {
      {{"--headless", "--frames", "10"}, true, std::nullopt, {"--headless", "--frames", "10"}},
      {{"--battle", "Grimwald:0,0", "--headless"}, true, "Grimwald:0,0", {"--headless"}},
      {{"--dev", "--battle", "A:1,1", "--battle", "Grimwald:2,0"}, true, "Grimwald:2,0", {"--dev"}},
      {{"--headless", "--battle"}, false, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    std::optional<std::string> value;
    std::string error;
    EXPECT_EQ(DevBattle::Extract(args, value, error), c.ok);
    EXPECT_EQ(value, c.value);
    // After a failure the arguments are not compared, so callers should not count on what is left
    // in them.
    if (c.ok) {
      EXPECT_EQ(args, c.rest);
    } else {
      EXPECT_EQ(error, "--battle needs a value");
    }
  }
}

class DevBattleStartTest : public ::testing::Test {
 protected:
  void SetUp() override { Blank(); }
  void TearDown() override {
    DevBattle::SetPending(std::nullopt);
    Blank();
  }
  static void Blank() {
    LocalProfile{}.Reset();
    WorldMap::ResetDataLink();
  }
};

TEST_F(DevBattleStartTest, APendingBattleFillsTheCurrentBattleOnce) {
  std::string error;
  // A failed Resolve would store an empty request, which the assertion below catches and explains
  // with the error text.
  DevBattle::SetPending(DevBattle::Resolve("Grimwald:2,0", error));
  ASSERT_TRUE(DevBattle::Pending().has_value()) << error;

  // The argument is the scene the start would go to without a pending battle.
  EXPECT_EQ(DevBattle::SceneAfterStartUp("lobby"), "gameplay");
  // The file is read again, so the current battle is compared with the world's own cell and not
  // with fixed numbers.
  auto world = WorldData::Load(WorldId::Grimwald);
  ASSERT_TRUE(world.has_value());
  const WorldCellData* cell = world->FindBattleCell({2, 0});
  ASSERT_NE(cell, nullptr);
  const WorldMapData& map = WorldMap::Data();
  EXPECT_EQ(map.currentEnemies, cell->enemies);
  EXPECT_EQ(map.currentReward, cell->rewards);
  EXPECT_EQ(map.currentChunks, cell->chunks);
  EXPECT_EQ(map.currentTotalChunks, cell->totalChunks);
  EXPECT_EQ(map.currentCellPosition, (Int2{2, 0}));

  // The lobby the battle returns to is the real one.
  EXPECT_FALSE(DevBattle::Pending().has_value());
  EXPECT_EQ(DevBattle::SceneAfterStartUp("lobby"), "lobby");
}

TEST_F(DevBattleStartTest, WithoutABattleTheSplashGoesOn) {
  EXPECT_EQ(DevBattle::SceneAfterStartUp("lobby"), "lobby");
  EXPECT_TRUE(WorldMap::Data().currentEnemies.empty());
}

// The request is made by hand and skips Resolve, so SceneAfterStartUp has to find out for itself
// that (1, 0) has no battle cell. It then returns the given scene and leaves the current battle
// empty.
TEST_F(DevBattleStartTest, ACellThatVanishedGoesToTheLobby) {
  DevBattle::SetPending(DevBattle::Request{WorldId::Grimwald, {1, 0}});
  EXPECT_EQ(DevBattle::SceneAfterStartUp("lobby"), "lobby");
  EXPECT_TRUE(WorldMap::Data().currentEnemies.empty());
}

}  // namespace
}  // namespace drumfield

/*
 * Checks the player's progress on the world map: which cells are open or owned, which worlds are
 * unlocked, and what a saved profile keeps. Conquer records the cell in a saved set, raises a
 * total and opens the neighbours, while the status of cells is derived data that Restore rebuilds
 * from that set after loading. A world counts as done when all the cells of a built map are
 * conquered; UnlockNextWorlds then opens the next one of the config's list, and SelectWorld moves
 * the player there. All of it lives in shared data, so the profile is reset around each test.
 */
#include "src/campaign/world_map.h"

#include <gtest/gtest.h>

#include "src/framework/documents/json_utils.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

using engine::Int2;

// Gives each test an empty profile and leaves an empty one behind for whatever runs next.
class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshProfile(); }
  void TearDown() override { FreshProfile(); }

  // The saved profile is cleared first and the map's link to it second, so the next call of
  // WorldMap::Data() starts from the empty one.
  static void FreshProfile() {
    LocalProfile{}.Reset();
    WorldMap::ResetDataLink();
  }

  // The map scene's build step: every cell is counted, always-open ones are opened.
  static void BuildMap(LevelMapData& world) {
    // The total is set by hand to 4. Progress and completion divide by it, while opening and
    // conquering cells work without it.
    world.totalCells = 4;
    world.Open({0, 0});
  }
};

TEST_F(WorldMapTest, NewProfilePlaysGrimwald) {
  WorldMapData& data = WorldMap::Data();
  EXPECT_EQ(data.currentWorld, WorldId::Grimwald);
  EXPECT_EQ(data.unlockedWorlds, std::set<WorldId>{WorldId::Grimwald});
  EXPECT_EQ(data.totalConquered, 0);
  EXPECT_TRUE(WorldMap::IsWorldUnlocked(WorldId::Grimwald));
  EXPECT_FALSE(WorldMap::IsWorldUnlocked(WorldId::IceWorld));
}

TEST_F(WorldMapTest, BuiltMapOpensOnlyAlwaysOpenCells) {
  LevelMapData& world = *WorldMap::Data().Current();
  BuildMap(world);
  EXPECT_EQ(world.GetStatus({0, 0}), MapCellStatus::Opened);
  // (2, 0) and (1, 1) touch the open cell, yet opening alone does not spread; that takes a
  // conquest.
  for (Int2 cell : {Int2{2, 0}, Int2{1, 1}, Int2{4, 0}}) EXPECT_EQ(world.GetStatus(cell), MapCellStatus::None);
}

TEST_F(WorldMapTest, ConquestOwnsTheCellAndOpensItsSixNeighbours) {
  LevelMapData& world = *WorldMap::Data().Current();
  BuildMap(world);
  world.Conquer({0, 0});
  EXPECT_EQ(world.GetStatus({0, 0}), MapCellStatus::Owned);
  // The directions are offsets, and from (0, 0) an offset is also the neighbour's own coordinate.
  for (Int2 dir : LevelMapData::dirs) EXPECT_EQ(world.GetStatus(dir), MapCellStatus::Opened);
  // Two steps along the row, so the first conquest does not reach it.
  EXPECT_EQ(world.GetStatus({4, 0}), MapCellStatus::None);
  EXPECT_EQ(WorldMap::Data().totalConquered, 1);

  world.Conquer({2, 0});
  EXPECT_EQ(world.GetStatus({0, 0}), MapCellStatus::Owned) << "an owned neighbour stays owned";
  EXPECT_EQ(world.GetStatus({4, 0}), MapCellStatus::Opened);
  world.Conquer({2, 0});
  // The total counts calls, 1 + 1 + 1, while the conquered cells form a set in which (2, 0)
  // appears once. The two numbers may therefore differ.
  EXPECT_EQ(WorldMap::Data().totalConquered, 3) << "a repeated conquest still counts";
  EXPECT_EQ(world.GetConqueredCount(), 2);
}

TEST_F(WorldMapTest, OpenNeverDowngradesAnOwnedCell) {
  LevelMapData& world = *WorldMap::Data().Current();
  // Conquers a cell that was never opened; Conquer does not ask for that.
  world.Conquer({0, 0});
  world.Open({0, 0});
  EXPECT_EQ(world.GetStatus({0, 0}), MapCellStatus::Owned);
}

TEST_F(WorldMapTest, RestoreAfterReloadGivesTheSameDiscovery) {
  LevelMapData& world = *WorldMap::Data().Current();
  world.Conquer({0, 0});
  world.Conquer({1, 1});
  std::string saved = ToJsonText(WorldMap::Data());
  // The running battle and the discovered cells stay out of the saved text: the one ends with the
  // session, the other can be rebuilt.
  EXPECT_EQ(saved.find("currentEnemies"), std::string::npos);
  EXPECT_EQ(saved.find("currentCellPosition"), std::string::npos);
  EXPECT_EQ(saved.find("discovery"), std::string::npos);

  WorldMapData reloaded = FromJsonText<WorldMapData>(saved);
  LevelMapData& again = *reloaded.Current();
  EXPECT_EQ(again.GetStatus({2, 0}), MapCellStatus::None) << "not rebuilt yet";
  again.Restore();
  // Restore opens cells again without counting them as new conquests, so the saved total of 2
  // stays.
  EXPECT_EQ(reloaded.totalConquered, 2);
  // The two conquests touch columns -2 to 3 and rows -1 to 2. The window is wider, so a cell
  // opened by mistake just outside them is noticed too.
  for (int x = -4; x <= 4; ++x) {
    for (int y = -3; y <= 3; ++y) {
      if ((x + y) % 2 != 0) continue;
      EXPECT_EQ(again.GetStatus({x, y}), world.GetStatus({x, y})) << x << "," << y;
    }
  }
}

TEST_F(WorldMapTest, ModuleStartRestoresTheCurrentWorld) {
  // Writes the set directly and bypasses Conquer. No neighbour is open and the total stays 0, so
  // whatever is open afterwards comes from the module's start.
  WorldMap::Data().Current()->conquered = {{0, 0}};
  WorldMap module;
  EXPECT_TRUE(module.Initialize().IsResolved());
  EXPECT_EQ(WorldMap::Data().Current()->GetStatus({2, 0}), MapCellStatus::Opened);
  EXPECT_EQ(WorldMap::Data().totalConquered, 0);
}

TEST_F(WorldMapTest, LockedWorldIsNotDoneAndHasNoProgress) {
  EXPECT_FALSE(WorldMap::IsWorldDone(WorldId::IceWorld));
  EXPECT_EQ(WorldMap::WorldProgress(WorldId::IceWorld), 0);
  // Called for its effect: afterwards the world has a record, though an empty one, and stays
  // locked.
  WorldMap::GetWorldData(WorldId::IceWorld);
  EXPECT_TRUE(WorldMap::Data().worlds.ContainsKey(WorldId::IceWorld));
  EXPECT_EQ(WorldMap::Data().worlds[WorldId::IceWorld]->GetConqueredCount(), 0);
}

TEST_F(WorldMapTest, ProgressIsTheConqueredShare) {
  auto world = WorldMap::GetWorldData(WorldId::Grimwald);
  world->totalCells = 12;
  // 3 of 12 cells give 0.25. Lowering the total to 3 below finishes the world without another
  // conquest.
  world->conquered = {{0, 0}, {2, 0}, {4, 0}};
  EXPECT_FLOAT_EQ(WorldMap::WorldProgress(WorldId::Grimwald), 0.25f);
  EXPECT_FALSE(WorldMap::IsWorldDone(WorldId::Grimwald));
  world->totalCells = 3;
  EXPECT_TRUE(WorldMap::IsWorldDone(WorldId::Grimwald));
  // A total of zero must give zero and not a division by it.
  world->totalCells = 0;
  EXPECT_EQ(WorldMap::WorldProgress(WorldId::Grimwald), 0) << "a map never built";
}

TEST_F(WorldMapTest, DefaultConfigListsNineWorlds) {
  WorldMapConfig config;
  ASSERT_EQ(config.worlds.size(), 9u);
  EXPECT_EQ(config.worlds.front().worldId, WorldId::Grimwald);
  EXPECT_EQ(config.worlds.front().cutscenes, std::vector<CutsceneId>{CutsceneId::Intro});
  EXPECT_EQ(config.worlds.back().worldId, WorldId::Shell);
  EXPECT_TRUE(config.worlds[1].cutscenes.empty());
}


// The world list's order decides which world a finished one opens.
class NextWorldTest : public WorldMapTest {
 protected:
  void SetUp() override {
    WorldMapTest::SetUp();
    // Unlocking reads the world list from the config, so the config has to be set up in addition
    // to the empty profile.
    LocalConfig::TestInitialize();
  }
  void TearDown() override {
    WorldMapTest::TearDown();
  }
  // Puts a world into a given state without playing it. The cells are (0, 0), (2, 0), (4, 0) and
  // so on, all valid map cells. The set is emptied first, so the count is exact however often this
  // is called.
  static void Progress(WorldId world, int totalCells, int conquered) {
    auto data = WorldMap::GetWorldData(world);
    data->totalCells = totalCells;
    data->conquered.clear();
    for (int i = 0; i < conquered; ++i) data->conquered.insert({2 * i, 0});
  }
};

TEST_F(NextWorldTest, ADoneWorldUnlocksTheNextOfTheList) {
  struct Case {
    const char* name;
    int totalCells;
    int conquered;
    bool done;
    float progress;
  };
  const Case cases[] = {
      {"never built", 0, 0, false, 0},
      {"never built, yet conquered", 0, 2, false, 0},
      {"untouched", 4, 0, false, 0},
      {"halfway", 4, 2, false, 0.5f},
      {"one left", 4, 3, false, 0.75f},
      {"every cell", 4, 4, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An unlocked world stays unlocked in the profile, so each case needs a new one or the last
    // would spoil any added after it.
    FreshProfile();
    Progress(WorldId::Grimwald, c.totalCells, c.conquered);
    EXPECT_EQ(WorldMap::IsWorldDone(WorldId::Grimwald), c.done);
    EXPECT_FLOAT_EQ(WorldMap::WorldProgress(WorldId::Grimwald), c.progress);
    // The result says whether something new was opened, so it matches completion on the first call
    // and is false on the second.
    EXPECT_EQ(WorldMap::UnlockNextWorlds(), c.done);
    EXPECT_EQ(WorldMap::IsWorldUnlocked(WorldId::IceWorld), c.done);
    EXPECT_FALSE(WorldMap::IsWorldUnlocked(WorldId::Deserts)) << "one world at a time";
    EXPECT_FALSE(WorldMap::UnlockNextWorlds()) << "nothing new the second time";
  }
}

TEST_F(NextWorldTest, AnUnlockedWorldNeverBuiltHasNoProgressAndIsNotDone) {
  Progress(WorldId::Grimwald, 4, 4);
  ASSERT_TRUE(WorldMap::UnlockNextWorlds());
  EXPECT_TRUE(WorldMap::IsWorldUnlocked(WorldId::IceWorld));
  EXPECT_EQ(WorldMap::WorldProgress(WorldId::IceWorld), 0);
  EXPECT_FALSE(WorldMap::IsWorldDone(WorldId::IceWorld)) << "0 of 0 cells is not a finished world";
  // Grimwald is still done, but its successor is already open, and that one has no cells to
  // finish. Without the rule for empty worlds a single call after another would open the whole
  // list.
  EXPECT_FALSE(WorldMap::UnlockNextWorlds()) << "an empty world does not open the one after it";
  EXPECT_FALSE(WorldMap::IsWorldUnlocked(WorldId::Deserts));
}

TEST_F(NextWorldTest, OnlyAnUnlockedWorldWithAMapCanBeChosen) {
  // A cell away from the origin, so that a reset of the position can be told from no change.
  WorldMap::Data().currentCellPosition = {3, 1};
  Progress(WorldId::Grimwald, 4, 4);
  WorldMap::UnlockNextWorlds();
  ASSERT_TRUE(WorldMap::HasMap(WorldId::Grimwald));
  struct Case {
    WorldId world;
    bool chosen;
  };
  // Den is unlocked but has no map file yet; Bastion is locked.
  WorldMap::Data().unlockedWorlds.insert(WorldId::Den);
  ASSERT_FALSE(WorldMap::HasMap(WorldId::Den));
  // Three refusals with different causes: no map, still locked, and no world at all. None of them
  // may touch the current world.
  for (const Case& c : {Case{WorldId::Den, false}, Case{WorldId::Bastion, false}, Case{WorldId::None, false}}) {
    EXPECT_EQ(WorldMap::SelectWorld(c.world), c.chosen) << EnumName(c.world);
    EXPECT_EQ(WorldMap::Data().currentWorld, WorldId::Grimwald);
  }
  // Choosing the current world succeeds but counts as no move, so the position is left alone.
  EXPECT_TRUE(WorldMap::SelectWorld(WorldId::Grimwald));
  EXPECT_EQ(WorldMap::Data().currentCellPosition, (Int2{3, 1})) << "staying in a world keeps the camera's cell";
  // The world that finishing Grimwald opened has its map.
  EXPECT_TRUE(WorldMap::SelectWorld(WorldId::IceWorld));
  EXPECT_EQ(WorldMap::Data().currentWorld, WorldId::IceWorld);
  EXPECT_EQ(WorldMap::Data().currentCellPosition, (Int2{0, 0})) << "a new world starts at its first cell";
}

}  // namespace
}  // namespace drumfield

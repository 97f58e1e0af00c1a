/*
 * Checks the world map documents, first the reader and then the maps that ship with the game. The
 * reader tests feed WorldData::Parse good, damaged and odd text and look at both the cells and the
 * list of problems, since a bad member costs only itself while a document without a usable cell
 * list gives nothing. The shipped maps go through ReadBuiltInWorld, which expects no problems at
 * all, and are then judged as campaigns: reachable, rising in difficulty, and made of their own
 * pieces and enemies. MapDistance, Force and OpeningIndex supply the measures for that. The last
 * test ties scene points to the cell coordinates the maps use.
 */
#include "src/campaign/world_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/units_config.h"
#include "src/campaign/level_map_grid.h"
#include "src/campaign/world_map.h"
#include "src/framework/documents/local_profile.h"
#include "src/scenes/battle_templates.h"
#include "src/tutorial/battle_lessons.h"
#include "src/tutorial/cutscenes.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

using engine::Int2;

// Fills the members a battle needs, so a value lost on the way shows up as a difference. Each call
// builds an equal cell, which lets tests compare against a fresh one.
WorldCellData BattleCell() {
  WorldCellData cell;
  cell.grid = Int2{3, 1};
  cell.alwaysOpened = true;
  cell.sprite = "World/hex_forest";
  cell.energyCost = 3;
  cell.totalChunks = 2;
  cell.chunks = {"Chunks/meadow", "Chunks/camp"};
  cell.cutscene = CutsceneId::Foresters;
  cell.enemies = {{ResourceId::Goblin, 2, 3}, {ResourceId::Troll, 1, 1}};
  cell.rewards = {{ResourceId::Gold, 120}, {ResourceId::SmallChest, 1}};
  cell.commonMight = 7;
  cell.lastEnemyStandsUntil = {"spell_shield"};
  return cell;
}

TEST(WorldDataTest, RoundTripKeepsEveryCellValue) {
  WorldData world;
  world.world = WorldId::Grimwald;
  world.cells.push_back(BattleCell());
  WorldCellData lake;
  // This cell has a position but no grid, so its cell is worked out from the point: -7.68 / 1.28
  // is column -6 and 3.84 / 1.92 is row 2.
  lake.position = engine::Vec3{-7.68f, 3.84f, 3.84f};
  lake.isDecor = true;
  lake.wavy = true;
  world.cells.push_back(lake);

  std::vector<std::string> problems;
  WorldData back = WorldData::Parse(ToJsonText(world), &problems);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(back.world, WorldId::Grimwald);
  ASSERT_EQ(back.cells.size(), 2u);
  EXPECT_EQ(back.cells[0], world.cells[0]);
  EXPECT_EQ(back.cells[1].GridPosition(), (Int2{-6, 2}));
  // The lake is decor and does not count as a battle.
  EXPECT_EQ(back.BattleCellCount(), 1);
}

// World, cutscene, unit and entity are all given by name here. The cell also leaves out most of
// its members, and that alone is not reported as a problem.
TEST(WorldDataTest, NamesReadAsWellAsNumbers) {
  const char* text = R"({"world": "Grimwald", "cells": [{"grid": {"x": 0, "y": 0}, "cutscene": "Intro",
      "enemies": [{"unit": "Goblin", "level": 2, "count": 3}], "rewards": [{"entity": "Gold", "count": 50}]}]})";
  std::vector<std::string> problems;
  WorldData world = WorldData::Parse(text, &problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(world.cells.size(), 1u);
  EXPECT_EQ(world.cells[0].cutscene, CutsceneId::Intro);
  EXPECT_EQ(world.cells[0].enemies, (std::vector<EnemySpawnInfo>{{ResourceId::Goblin, 2, 3}}));
  EXPECT_EQ(world.cells[0].rewards, (std::vector<ContentObject<ResourceId>>{{ResourceId::Gold, 50}}));
}

// Documents that cannot hold cells at all give an empty world and say why.
TEST(WorldDataTest, BrokenDocumentsGiveNoCells) {
  // Covers text that is no JSON, JSON that is no object, and objects whose cell list is missing or
  // of the wrong kind. A valid world name does not make up for a missing list.
  for (const char* text : {"", "{", "[1, 2]", "42", R"({"cells": 5})", R"({"world": "Grimwald"})",
                           R"({"cells": {"x": 1}})"}) {
    SCOPED_TRACE(text);
    std::vector<std::string> problems;
    WorldData world = WorldData::Parse(text, &problems);
    EXPECT_TRUE(world.cells.empty());
    EXPECT_FALSE(problems.empty());
  }
  // Nesting deep enough to exhaust a recursive reader is refused as a whole.
  const std::string deep = R"({"cells": [{"enemies": )" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
  std::vector<std::string> problems;
  // Unlike a merely bad enemies member, which would leave its cell in place, this text yields no
  // cell.
  EXPECT_TRUE(WorldData::Parse(deep, &problems).cells.empty());
  EXPECT_FALSE(problems.empty());
}

// One damaged cell and what must be left of it. The text has to be a complete JSON object, because
// the test splices it into a cell list.
struct BadMember {
  const char* cellJson;
  // What survives of the cell (a default where the member was bad).
  std::function<void(const WorldCellData&)> check;
};

TEST(WorldDataTest, BadMembersFallBackAndTheRestIsKept) {
  const std::vector<BadMember> cases = {
      {R"({"grid": {"x": 2, "y": 0}, "energyCost": "three"})",
       [](const WorldCellData& c) {
         // A number written as a word is not converted; the default replaces it and the grid
         // beside it is still read.
         EXPECT_EQ(c.energyCost, WorldCellData::kDefaultEnergyCost);
         EXPECT_EQ(c.GridPosition(), (Int2{2, 0}));
       }},
      {R"({"grid": "2,0", "alwaysOpened": 1, "totalChunks": 2})",
       [](const WorldCellData& c) {
         EXPECT_FALSE(c.grid.has_value());
         // A 1 is not taken for true: the flag needs a real boolean.
         EXPECT_FALSE(c.alwaysOpened);
         EXPECT_EQ(c.totalChunks, 2);
       }},
      {R"({"cutscene": "NoSuchScene", "chunks": "Chunks/meadow", "wavy": true})",
       [](const WorldCellData& c) {
         EXPECT_EQ(c.cutscene, CutsceneId::None);
         // A single string is not read as a list of one.
         EXPECT_TRUE(c.chunks.empty());
         EXPECT_TRUE(c.wavy);
       }},
      {R"({"chunks": ["Chunks/meadow", 7, "Chunks/camp"]})",
       [](const WorldCellData& c) { EXPECT_EQ(c.chunks, (std::vector<std::string>{"Chunks/meadow", "Chunks/camp"})); }},
      {R"({"enemies": [{"unit": "Dragonn", "count": 2}, {"unit": "Troll", "level": "high"},
                       {"unit": "Goblin", "count": -3}, 17, {"unit": "Orc", "level": 3, "count": 2}]})",
       [](const WorldCellData& c) {
         // An entry with a bad part is dropped whole and not patched with defaults: the unknown
         // unit, the level in words, the negative count and the bare 17 all go, and only the Orc
         // stays.
         EXPECT_EQ(c.enemies, (std::vector<EnemySpawnInfo>{{ResourceId::Orc, 3, 2}}));
       }},
      {R"({"rewards": [{"entity": "Gold", "count": "many"}, {"entity": "Diamonds", "count": 3},
                       {"entity": "Gem", "count": 5}], "enemies": {"unit": "Orc"}})",
       [](const WorldCellData& c) {
         // Rewards follow the same rule, and a single enemy object in place of a list gives no
         // enemies.
         EXPECT_EQ(c.rewards, (std::vector<ContentObject<ResourceId>>{{ResourceId::Gem, 5}}));
         EXPECT_TRUE(c.enemies.empty());
       }},
      {R"({"position": {"x": "left"}, "isDecor": "yes", "sprite": 12})",
       [](const WorldCellData& c) {
         EXPECT_FALSE(c.position.has_value());
         EXPECT_FALSE(c.isDecor);
         EXPECT_TRUE(c.sprite.empty());
         // With neither a grid nor a readable position the cell falls back to (0, 0).
         EXPECT_EQ(c.GridPosition(), (Int2{0, 0}));
       }},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.cellJson);
    std::vector<std::string> problems;
    // The damaged cell is placed first, followed by an entry that is no object and a good cell. Of
    // these three entries two must remain, which shows that reading goes on after a bad one.
    WorldData world = WorldData::Parse(std::string(R"({"world": "Atlantis", "cells": [)") + bad.cellJson +
                                           R"(, "not a cell", {"grid": {"x": 1, "y": 1}}]})",
                                       &problems);
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(world.world, WorldId::None);
    // Stops the test here if the count is wrong, because both cells are indexed next.
    ASSERT_EQ(world.cells.size(), 2u) << "the broken cell and the good one after it are kept";
    bad.check(world.cells[0]);
    EXPECT_EQ(world.cells[1].GridPosition(), (Int2{1, 1}));
  }
}

// Values of the wrong kind or size anywhere in a cell never throw out of
// the reader; the cell is kept with what could be read.
TEST(WorldDataTest, OddValuesNeverThrow) {
  // The inputs mix fractions, numbers far outside the int range, enum numbers, nulls, nested
  // containers and an empty key. Only survival is checked, not which value each member ends up
  // with.
  for (const char* cellJson : {
           R"({"grid": {"x": 1.5, "y": 2}})", R"({"grid": {"x": 1e30, "y": -1e30}})", R"({"grid": {"x": null}})",
           R"({"energyCost": 1e300, "totalChunks": 99999999999})", R"({"enemies": [{"unit": 5000000, "level": []}]})",
           R"({"cutscene": 99, "rewards": [{"entity": "Gold", "count": {"min": 1}}]})", R"({"chunks": [null, [], {}]})",
           R"({"position": {"x": "1", "y": true, "z": []}, "wavy": null})", R"({"": 1, "grid": {"x": 2, "y": 0, "w": 3}})"}) {
    SCOPED_TRACE(cellJson);
    std::vector<std::string> problems;
    // Declared outside the macro, which puts its statement in a block of its own, so that the
    // result can still be read afterwards.
    WorldData world;
    EXPECT_NO_THROW(world = WorldData::Parse(std::string(R"({"cells": [)") + cellJson + "]}", &problems));
    EXPECT_EQ(world.cells.size(), 1u);
  }
}

TEST(WorldDataTest, FindsBattleCellsOnlyAndFillsTheCurrentBattle) {
  // The map data is shared by the whole process, so the test starts from an empty profile and
  // resets it again at the end to leave no current battle behind.
  LocalProfile{}.Reset();
  WorldMap::ResetDataLink();
  WorldData world;
  WorldCellData decor;
  decor.grid = Int2{0, 0};
  decor.isDecor = true;
  world.cells = {decor, BattleCell()};
  // There is a cell at (0, 0), but decor is never offered as a battle.
  EXPECT_EQ(world.FindBattleCell({0, 0}), nullptr);
  ASSERT_NE(world.FindBattleCell({3, 1}), nullptr);

  WorldMapData& map = WorldMap::Data();
  WorldData::FillCurrentBattle(map, *world.FindBattleCell({3, 1}));
  EXPECT_EQ(map.currentEnemies, BattleCell().enemies);
  // The conditions that keep the last enemy standing reach the battle as its lessons.
  EXPECT_EQ(map.currentLessons, BattleCell().lastEnemyStandsUntil);
  EXPECT_EQ(map.currentReward, BattleCell().rewards);
  EXPECT_EQ(map.currentChunks, BattleCell().chunks);
  EXPECT_EQ(map.currentTotalChunks, 2);
  EXPECT_EQ(map.currentCellPosition, (Int2{3, 1}));
  // The current battle is never part of the saved profile.
  EXPECT_EQ(ToJsonText(map).find("currentEnemies"), std::string::npos);
  LocalProfile{}.Reset();
  WorldMap::ResetDataLink();
}

// Steps between two map cells (doubled columns: a row step also moves one column).
int MapDistance(Int2 a, Int2 b) {
  // Each row step covers one column for free, and a step along a row covers two. From (0, 0) to
  // (4, 2) that is 2 row steps and (4 - 2) / 2 = 1 more, so 3. Straight up to (0, 2) the bracket
  // is negative, and max keeps it from shortening the 2 row steps.
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return dy + std::max(0, (dx - dy) / 2);
}

// How hard a cell's enemies hit and hold: health times damage, summed.
double Force(const WorldCellData& cell) {
  double force = 0;
  for (const auto& enemy : cell.enemies) {
    const auto* config = ObjectsConfigLibrary::configs().Find(enemy.unit);
    // An unknown unit adds nothing here; the campaign test reports it separately before it uses
    // this sum.
    if (!config) continue;
    const auto stats = (*config)->stats.Calculate(enemy.level);
    const double* health = stats.Find(StatId::Health);
    const double* damage = stats.Find(StatId::Damage);
    // A missing stat counts as zero, so a unit without damage adds no force however healthy it is.
    // Two enemies with 10 health and 3 damage would add 60.
    force += (health ? *health : 0) * (damage ? *damage : 0) * enemy.count;
  }
  return force;
}

// The worlds that ship with a map file.
constexpr WorldId kBuiltInWorlds[] = {WorldId::Grimwald, WorldId::IceWorld, WorldId::Deserts, WorldId::HellWorld};

// Where a world stands in the order the campaign opens them.
int OpeningIndex(WorldId world) {
  // Copied into a local because the config is a temporary, and the iterators below need a list
  // that outlives it. A world missing from the list gets the list's length as its index, behind
  // every listed one.
  const std::vector<WorldConfig> worlds = WorldMapConfig().worlds;
  auto it = std::find_if(worlds.begin(), worlds.end(), [world](const WorldConfig& w) { return w.worldId == world; });
  return int(it - worlds.begin());
}

// The world whose opening makes a unit or spell available.
WorldId UnlockWorldOf(ResourceId id) {
  const auto* config = ObjectsConfigLibrary::configs().Find(id);
  // An id without a config gives None, so callers need no null check.
  return config ? (*config)->unlockWorld : WorldId::None;
}

// Reads a shipped map and reports any problem as a test failure. A missing file is parsed as empty
// text and gives a world without cells, so callers must assert that a cell exists before using it.
// The checks are EXPECT because the ASSERT macros cannot be used in a function that returns a
// value.
WorldData ReadBuiltInWorld(WorldId id) {
  auto text = engine::AssetStore::LoadText(WorldData::AssetPath(id));
  EXPECT_TRUE(text.has_value()) << WorldData::AssetPath(id);
  std::vector<std::string> problems;
  WorldData world = WorldData::Parse(text.value_or(""), &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  return world;
}

// Holds no state; it only carries the world each run is about.
class BuiltInWorldTest : public ::testing::TestWithParam<WorldId> {};

TEST_P(BuiltInWorldTest, TheWorldIsACampaignOfRisingBattles) {
  const WorldData world = ReadBuiltInWorld(GetParam());
  EXPECT_EQ(world.world, GetParam());
  ASSERT_GE(world.BattleCellCount(), 20);

  // The campaign starts at (0, 0). That cell must be open from the beginning, since other cells
  // can be opened by conquering a neighbour and this one has nothing before it.
  const WorldCellData* first = world.FindBattleCell({0, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->alwaysOpened);

  // begin() and end() come from two calls, so ChunkTemplateNames() has to hand out the same
  // container each time.
  const std::set<std::string> pieces(ChunkTemplateNames().begin(), ChunkTemplateNames().end());
  // Holds pointers into world.cells, which stay valid because the world is const. The coordinates
  // are stored as a pair because a pair already has the ordering that a map key needs.
  std::map<std::pair<int, int>, const WorldCellData*> battleCells;
  std::set<std::pair<int, int>> taken;
  for (const WorldCellData& cell : world.cells) {
    const Int2 p = cell.GridPosition();
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    // Columns are doubled, so a cell's two coordinates are both even or both odd: (1, 1) is a cell
    // and (1, 0) lies between two. The remainder of a negative odd sum is -1, which also fails the
    // check.
    EXPECT_EQ((p.x + p.y) % 2, 0) << "not a map cell";
    // insert() reports false for a place already used. Decor is included, so scenery may not lie
    // under a battle either.
    EXPECT_TRUE(taken.insert({p.x, p.y}).second) << "two cells at one place";
    EXPECT_FALSE(cell.sprite.empty());
    if (cell.isDecor) continue;
    battleCells[{p.x, p.y}] = &cell;
    EXPECT_GE(cell.totalChunks, 1);
    EXPECT_GE(cell.energyCost, 1);
    ASSERT_FALSE(cell.chunks.empty());
    for (const auto& chunk : cell.chunks) EXPECT_TRUE(pieces.contains(chunk)) << chunk;
    EXPECT_FALSE(cell.rewards.empty());
    bool attacker = false;
    for (const auto& enemy : cell.enemies) {
      const auto* config = ObjectsConfigLibrary::configs().Find(enemy.unit);
      // Has to stop the test, because config is dereferenced a few lines below.
      ASSERT_NE(config, nullptr) << EnumName(enemy.unit) << " is no unit";
      EXPECT_GE(enemy.level, 1);
      EXPECT_GE(enemy.count, 1);
      attacker = attacker || (*config)->HasTag(UnitTag::Attacker);
    }
    // Without an attacker the battle would be won before it begins.
    EXPECT_TRUE(attacker);
    // Only the tutorial's first battle waits for its lessons, every one of them.
    if (GetParam() == WorldId::Grimwald && p == Int2{0, 0}) {
      // The names are compared as a list, so the map file must also keep the order of kAll.
      std::vector<std::string> all;
      for (Lesson lesson : BattleLessons::kAll) all.push_back(BattleLessons::Name(lesson));
      EXPECT_EQ(cell.lastEnemyStandsUntil, all);
    } else {
      EXPECT_TRUE(cell.lastEnemyStandsUntil.empty());
    }
  }

  // Every battle cell is reached from (0, 0) through battle cells, and is at
  // least as hard and as dear as the easiest neighbour on the way there.
  const double firstForce = Force(*first);
  double hardest = 0;
  for (const auto& [key, cell] : battleCells) {
    const Int2 p{key.first, key.second};
    hardest = std::max(hardest, Force(*cell));
    if (p == Int2{0, 0}) continue;
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    const WorldCellData* before = nullptr;
    // Looks only at neighbours strictly nearer to (0, 0) and keeps the weakest. If each cell has
    // such a neighbour, following them shortens the distance at every step and must end at (0, 0),
    // so no search through the map is needed to prove that it is connected.
    for (const Int2 step : LevelMapData::dirs) {
      auto it = battleCells.find({p.x + step.x, p.y + step.y});
      if (it == battleCells.end() || MapDistance(it->second->GridPosition(), {0, 0}) >= MapDistance(p, {0, 0}))
        continue;
      if (!before || Force(*it->second) < Force(*before)) before = it->second;
    }
    ASSERT_NE(before, nullptr) << "cut off from the first battle";
    // Equal force is allowed; only a drop from the weakest way in is an error.
    EXPECT_GE(Force(*cell), Force(*before));
    EXPECT_GE(cell->energyCost, before->energyCost);
  }
  // A campaign must also climb: if the first battle had a force of 50, some battle would need more
  // than 500.
  EXPECT_GT(hardest, 10 * firstForce);
}

// The world's name becomes part of the test name, so a failure tells which map is meant. Such
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Worlds, BuiltInWorldTest, ::testing::ValuesIn(kBuiltInWorlds),
                         [](const ::testing::TestParamInfo<WorldId>& info) { return EnumName(info.param); });

// The second world is not the first one again: most of the folk it fights
// are new, and its battles stand on field pieces of its own.
TEST(IceWorldMapTest, FightsItsOwnFolkOnItsOwnFields) {
  const WorldData grimwald = ReadBuiltInWorld(WorldId::Grimwald);
  const WorldData ice = ReadBuiltInWorld(WorldId::IceWorld);
  // Sets count each kind of enemy once, however many cells or spawns use it.
  std::set<ResourceId> grimwaldFolk, iceFolk;
  std::set<std::string> grimwaldPieces;
  for (const WorldCellData& cell : grimwald.cells) {
    for (const auto& enemy : cell.enemies) grimwaldFolk.insert(enemy.unit);
    grimwaldPieces.insert(cell.chunks.begin(), cell.chunks.end());
  }
  std::set<std::string> icePieces;
  for (const WorldCellData& cell : ice.cells) {
    for (const auto& enemy : cell.enemies) iceFolk.insert(enemy.unit);
    icePieces.insert(cell.chunks.begin(), cell.chunks.end());
  }
  const auto newFolk = std::count_if(iceFolk.begin(), iceFolk.end(),
                                     [&](ResourceId unit) { return !grimwaldFolk.contains(unit); });
  // Doubling the count avoids a fraction and asks for a true majority: 3 new kinds of 5 pass, 2 of
  // 4 do not.
  EXPECT_GT(2 * newFolk, long(iceFolk.size())) << "most of its enemies are new";
  for (const std::string& piece : icePieces) EXPECT_FALSE(grimwaldPieces.contains(piece)) << piece;
  // The exact set also fails when a piece is added to or dropped from the map, so this list
  // changes together with the map.
  EXPECT_EQ(icePieces, (std::set<std::string>{"Chunks/snowfield", "Chunks/frozenlake", "Chunks/pinegrove",
                                              "Chunks/icecamp"}));
}

// The worlds past the frozen north are campaigns of their own: a larger map,
// field pieces and map tiles no earlier world uses, enemies mostly of the folk
// the world brings and never of a world still to come, every card it brings
// among its rewards, and a story when the player arrives.
class LaterWorldTest : public ::testing::TestWithParam<WorldId> {};

TEST_P(LaterWorldTest, BringsItsOwnMapFolkAndCards) {
  const WorldId id = GetParam();
  const WorldData world = ReadBuiltInWorld(id);
  EXPECT_GE(world.BattleCellCount(), 25);

  std::set<std::string> earlierPieces, earlierTiles;
  for (WorldId earlier : kBuiltInWorlds) {
    // Earlier means earlier in the campaign's opening order, whatever the order of the array. The
    // world itself is skipped too, or it would clash with its own pieces.
    if (OpeningIndex(earlier) >= OpeningIndex(id)) continue;
    for (const WorldCellData& cell : ReadBuiltInWorld(earlier).cells) {
      earlierPieces.insert(cell.chunks.begin(), cell.chunks.end());
      // Only battle tiles must be new; scenery may look the same in several worlds.
      if (!cell.isDecor) earlierTiles.insert(cell.sprite);
    }
  }
  std::set<std::string> pieces, tiles;
  std::set<ResourceId> rewarded;
  // Here enemies are counted by head and not by kind, so one large group of native folk weighs
  // more than a single guest.
  int enemies = 0, ownFolk = 0;
  for (const WorldCellData& cell : world.cells) {
    if (cell.isDecor) continue;
    pieces.insert(cell.chunks.begin(), cell.chunks.end());
    tiles.insert(cell.sprite);
    for (const auto& reward : cell.rewards) rewarded.insert(reward.entity);
    for (const auto& enemy : cell.enemies) {
      const WorldId home = UnlockWorldOf(enemy.unit);
      // Folk from earlier worlds may return, but a unit whose world opens later would appear
      // before the player should meet it.
      EXPECT_LE(OpeningIndex(home), OpeningIndex(id)) << EnumName(enemy.unit) << " belongs to a later world";
      enemies += enemy.count;
      if (home == id) ownFolk += enemy.count;
    }
  }
  EXPECT_GE(pieces.size(), 3u);
  for (const std::string& piece : pieces) EXPECT_FALSE(earlierPieces.contains(piece)) << piece;
  for (const std::string& tile : tiles) EXPECT_FALSE(earlierTiles.contains(tile)) << tile;
  EXPECT_GT(2 * ownFolk, enemies) << "most of its enemies are the folk it brings";
  // Goes through the cards the player can own and picks those this world unlocks. Each must be a
  // reward in at least one of its battles.
  for (ResourceId card : UnitsConfig().playerUnits) {
    if (UnlockWorldOf(card) != id) continue;
    EXPECT_TRUE(rewarded.contains(card)) << EnumName(card) << " is never won here";
  }

  const WorldCellData* first = world.FindBattleCell({0, 0});
  ASSERT_NE(first, nullptr);
  // Kept in a variable because the iterator found below points into it.
  const CutscenesConfig stories;
  auto story = stories.cutscenes.find(first->cutscene);
  ASSERT_NE(story, stories.cutscenes.end()) << "the first battle tells of the arrival";
  EXPECT_GE(story->second.frames.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Worlds, LaterWorldTest, ::testing::Values(WorldId::Deserts, WorldId::HellWorld),
                         [](const ::testing::TestParamInfo<WorldId>& info) { return EnumName(info.param); });

TEST(LevelMapGridTest, CellsAndScenePointsAgree) {
  EXPECT_EQ(LevelMapGrid::WorldToCell({0, 0, 0}), (Int2{0, 0}));
  // A point off the centre still belongs to the cell around it.
  EXPECT_EQ(LevelMapGrid::WorldToCell({-0.5f, 0.1f, 0}), (Int2{0, 0}));
  // One column is 1.28 wide and one row 1.92 high, which makes this the centre of (1, 1).
  EXPECT_EQ(LevelMapGrid::WorldToCell({1.28f, 1.92f, 0}), (Int2{1, 1}));
  // Goes there and back for cells on both sides of zero, where rounding towards zero would give a
  // wrong neighbour. Places with an odd sum are skipped because they are no cells.
  for (int y = -6; y <= 6; ++y) {
    for (int x = -8; x <= 8; ++x) {
      if ((x + y) % 2 != 0) continue;
      EXPECT_EQ(LevelMapGrid::WorldToCell(LevelMapGrid::CellToWorld({x, y})), (Int2{x, y}));
    }
  }
}

}  // namespace
}  // namespace drumfield

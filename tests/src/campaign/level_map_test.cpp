#include "src/campaign/level_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/null_platform.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "src/campaign/battle_popup.h"
#include "src/campaign/level_map_pointer.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_data.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/localization.h"
#include "src/scenes/battle_templates.h"
#include "src/scenes/lobby_scene.h"
#include "src/ui/popup_manager.h"
#include "src/ui/toast_event.h"
#include "src/ui/widgets/widgets.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

using engine::Int2;
using engine::Vec2;
using engine::Vec3;

// ---- grid geometry ----

struct HexProbe {
  const char* where;
  Vec2 offset;  // from a cell's centre, in world units
  Int2 step;    // the cell it must land in, relative to that cell
};

// Points inside a cell's hexagon and just across each of its slanted edges.
// The slanted edge from (dx, hdx) up to the tip (0, hdx + ccy) passes
// x = 0.5 at y ≈ 1.03.
const HexProbe kHexProbes[] = {
    {"centre", {0, 0}, {0, 0}},
    {"near the right side", {1.2f, 0.5f}, {0, 0}},
    {"near the left side", {-1.2f, -0.5f}, {0, 0}},
    {"below the top tip", {0, 1.2f}, {0, 0}},
    {"above the bottom tip", {0, -1.2f}, {0, 0}},
    {"inside the upper right edge", {0.5f, 0.95f}, {0, 0}},
    {"inside the lower left edge", {-0.5f, -0.95f}, {0, 0}},
    {"past the upper right edge", {0.5f, 1.12f}, {1, 1}},
    {"past the upper left edge", {-0.5f, 1.12f}, {-1, 1}},
    {"past the lower right edge", {0.5f, -1.12f}, {1, -1}},
    {"past the lower left edge", {-0.5f, -1.12f}, {-1, -1}},
    {"past the right side", {1.3f, 0.2f}, {2, 0}},
    {"past the left side", {-1.3f, -0.2f}, {-2, 0}},
    // Halfway between a cell and its diagonal neighbour, the slanted edge
    // lies at height 0.96: 1.0 is above it, 0.9 below.
    {"midway up right, above the edge", {0.64f, 1.0f}, {1, 1}},
    {"midway up right, below the edge", {0.64f, 0.9f}, {0, 0}},
    {"midway up left, above the edge", {-0.64f, 1.0f}, {-1, 1}},
    {"midway up left, below the edge", {-0.64f, 0.9f}, {0, 0}},
};

TEST(LevelMapGridTest, EveryCellRoundTripsAndOwnsItsHexagon) {
  constexpr int kReach = 11;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) {
      if ((x + y) % 2 != 0) continue;
      const Vec3 centre = LevelMap::CellToWorld({x, y});
      EXPECT_FLOAT_EQ(centre.z, centre.y) << "the depth follows the height";
      for (const HexProbe& probe : kHexProbes) {
        const Int2 got = LevelMap::WorldToCell(centre + Vec3{probe.offset.x, probe.offset.y, 0});
        EXPECT_EQ(got, (Int2{x + probe.step.x, y + probe.step.y})) << probe.where << " of (" << x << ", " << y << ")";
        EXPECT_EQ((got.x + got.y) % 2, 0);
      }
    }
  }
}

TEST(LevelMapGridTest, KnownPoints) {
  const std::pair<Vec3, Int2> cases[] = {
      {{0, 0, 0}, {0, 0}},
      {{-0.5f, 0.1f, 0}, {0, 0}},
      {{1.28f, 1.92f, 0}, {1, 1}},
      // A point between two cells of one row, snapped the way the water pass
      // snaps positions with odd x + y: to the cell on the right.
      {LevelMap::CellToWorld({1, 0}), {2, 0}},
      {LevelMap::CellToWorld({-3, 2}), {-2, 2}},
  };
  for (const auto& [point, cell] : cases) {
    EXPECT_EQ(LevelMap::WorldToCell(point), cell) << point.x << ", " << point.y;
  }
}

// ---- the map in a scene ----

// A popup named "BattlePopup" that remembers the cells it was opened for.
// Its one button covers the whole window, so any click that reaches it by
// mistake is counted.
struct BattleOfferRecorder : CommonWithModel<engine::Weak<WorldCell>> {
  std::vector<Int2> shown;
  int buttonClicks = 0;
  void Populate() override {
    if (model() && model()->Get()) shown.push_back(model()->Get()->GetPosition());
  }
};

// A phone window looking straight at the map plane, the map's pointer, a
// bottom bar on a canvas and the popup the map opens.
class LevelMapScene : public ::testing::Test {
 protected:
  static constexpr Int2 kWindow{540, 960};
  // 40 pixels per world unit; the view is centred on kViewCentre.
  static constexpr float kViewHalfHeight = 12;
  static constexpr float kPixelsPerUnit = float(kWindow.y) / 2 / kViewHalfHeight;
  static constexpr Vec3 kViewCentre{0, 3, -10};
  static constexpr Vec3 kTargetStart{0, 3, 0};
  static constexpr float kBottomBarHeight = 250;

  void SetUp() override {
    testing_support::UseGame({});
    auto platform = std::make_unique<engine::NullPlatform>();
    platform->SetWindowSize(kWindow);
    engine::Application::SetPlatform(std::move(platform));
    engine::PlatformLog::SetQuiet(true);
    engine::Input::Reset();
    engine::Application::SetInputInjector([this] {
      auto input = std::exchange(pendingInput_, {});
      for (auto& feed : input) feed();
    });
    Game::Init();
    RegisterLobbyTemplates();
  }

  void TearDown() override {
    engine::Application::SetInputInjector(nullptr);
  }

  // Every grid position of the box, as battle cells; (0, 0) starts open.
  static std::vector<Int2> BoxOfCells(int minX, int maxX, int minY, int maxY) {
    std::vector<Int2> cells;
    for (int y = minY; y <= maxY; ++y) {
      for (int x = minX; x <= maxX; ++x) {
        if ((x + y) % 2 == 0) cells.push_back({x, y});
      }
    }
    return cells;
  }

  // Cells are placed a little off their grid points, as an author drops
  // them, so the build has to snap them.
  void Build(std::vector<Int2> cells, std::vector<Int2> decor = {}) {
    auto world = engine::Templates::Make("TestWorld", [cells, decor](engine::Node* parent) {
      engine::Node* root = engine::Node::Create("TestWorld", parent);
      auto place = [root](Int2 pos, bool isDecor) {
        engine::Node* node = engine::Node::Create("Cell", root);
        node->transform.localPosition = LevelMap::CellToWorld(pos) + Vec3{0.3f, -0.2f, 0.5f};
        auto* cell = node->AddBehaviour<WorldCell>();
        cell->alwaysOpened = pos == Int2{0, 0};
        cell->isDecor = isDecor;
      };
      for (Int2 pos : cells) place(pos, false);
      for (Int2 pos : decor) place(pos, true);
      return root;
    });
    BuildMap(world);
  }

  // The map of the current world's own file ("Worlds/" + name).
  void BuildMap(engine::ObjectTemplate world = nullptr) {
    engine::Node* camNode = engine::Node::Create("MapCamera");
    camNode->transform.localPosition = kViewCentre;
    auto* camera = camNode->AddBehaviour<engine::Camera>();
    camera->orthographicSize = kViewHalfHeight;
    target = engine::Node::Create("MapTarget");
    target->transform.localPosition = kTargetStart;
    pointer = camNode->AddBehaviour<LevelMapPointer>();
    pointer->cam = camera;
    pointer->target = target;

    canvas = Widgets::MakeCanvas("Canvas");
    auto* bar = Widgets::MakeQuad(canvas, "BottomBar", engine::Rgba::White());
    auto* barRect = engine::RectTransform::Of(bar->node());
    barRect->SetAnchors({0, 0}, {1, 0});
    barRect->pivot = {0.5f, 0};
    barRect->sizeDelta = {0, kBottomBarHeight};
    BuildOfferPopup();
    if (withWorldList) {
      engine::Node* list = Widgets::MakeNode(Lobby::kWorldMapPopup, canvas);
      auto* panel = list->AddBehaviour<engine::Panel>();
      panel->kind = engine::Panel::Kind::Popup;
      panel->HideImmediately();
    }
    popups = canvas->AddBehaviour<PopupManager>();
    if (withWorldList) canvas->AddBehaviour<Lobby>();

    auto water = engine::Templates::Make("TestWater", [](engine::Node* parent) {
      return engine::Node::Create(LevelMap::kWaterNode, parent);
    });
    engine::Node* mapNode = engine::Node::Create("LevelMap");
    map = mapNode->AddBehaviour<LevelMap>();
    map->worldTemplate = world;
    map->waterTemplate = water;
    map->target = target;
    Frames(1);
    ASSERT_TRUE(map->IsBuilt());
  }

  void BuildOfferPopup() {
    engine::Node* node = Widgets::MakeNode(BattlePopup::kName, canvas);
    engine::RectTransform::Of(node)->Stretch();
    auto* panel = node->AddBehaviour<engine::Panel>();
    panel->kind = engine::Panel::Kind::Popup;
    panel->HideImmediately();
    offer = node->AddBehaviour<BattleOfferRecorder>();
    auto* face = Widgets::MakeQuad(node, "Everywhere", engine::Rgba::White());
    engine::RectTransform::Of(face->node())->Stretch();
    auto* button = face->node()->AddBehaviour<engine::Button>();
    engine::Weak<BattleOfferRecorder> recorder = offer;
    button->onClick.AddListener([recorder] {
      if (recorder) recorder->buttonClicks += 1;
    });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 60);
  }
  void Feed(std::function<void()> input) { pendingInput_.push_back(std::move(input)); }

  Vec2 CellPixel(Int2 cell) const {
    auto at = map->ScreenPointOf(cell);
    EXPECT_TRUE(at) << "cell (" << cell.x << ", " << cell.y << ") is off screen";
    return at.value_or(Vec2{});
  }
  static Vec2 BottomBarPixel() { return {kWindow.x / 2.0f, kWindow.y - 10.0f}; }

  // Grid positions of the water tiles, and how many tiles there are.
  std::pair<std::set<Int2>, int> WaterTiles() const {
    std::set<Int2> at;
    int count = 0;
    for (auto& child : map->node()->children()) {
      if (child->name() != LevelMap::kWaterNode) continue;
      at.insert(LevelMap::WorldToCell(child->transform.localPosition));
      ++count;
    }
    return {at, count};
  }

  // Adds the lobby and a stand-in for its world list popup to the scene.
  bool withWorldList = false;
  engine::Node* canvas = nullptr;
  engine::Node* target = nullptr;
  LevelMapPointer* pointer = nullptr;
  LevelMap* map = nullptr;
  PopupManager* popups = nullptr;
  BattleOfferRecorder* offer = nullptr;

 private:
  std::vector<std::function<void()>> pendingInput_;
};

TEST_F(LevelMapScene, WaterFillsEveryFreePositionOfTheBoxAroundTheWorld) {
  // The world spans x -4..4 and y 0..6 with a few holes, and one decoration
  // cell, which water may cover.
  std::vector<Int2> cells = BoxOfCells(-4, 4, 0, 6);
  const std::set<Int2> holes{{0, 2}, {-3, 5}};
  std::erase_if(cells, [&](Int2 c) { return holes.contains(c); });
  Build(cells, {{2, 2}});

  EXPECT_EQ(map->minX, -4);
  EXPECT_EQ(map->maxX, 4);
  EXPECT_EQ(map->minY, 0);
  EXPECT_EQ(map->maxY, 6);
  EXPECT_EQ(WorldMap::Data().Current()->totalCells, int(cells.size())) << "decoration is not counted";

  // Positions with odd x + y stand for the cell to their right.
  std::set<Int2> expected;
  for (int y = -6; y <= 12; ++y) {
    for (int x = -10; x <= 10; ++x) expected.insert((x + y) % 2 == 0 ? Int2{x, y} : Int2{x + 1, y});
  }
  for (Int2 c : cells) expected.erase(c);

  auto [water, tiles] = WaterTiles();
  EXPECT_EQ(water, expected);
  EXPECT_EQ(tiles, int(expected.size())) << "one tile per position";
  for (Int2 hole : holes) EXPECT_TRUE(water.contains(hole)) << "a hole inside the world is water too";
  EXPECT_TRUE(water.contains({11, 1})) << "the box's odd right edge snaps outwards";
}

// World files this far apart are refused as they are read; a template made
// any other way still gets no million-tile sea.
TEST_F(LevelMapScene, CellsSpreadPastTheMapLimitGetNoWater) {
  Build({{0, 0}, {2 * InputLimits::kMaxMapSpan, 0}});
  EXPECT_EQ(map->cells.size(), 2u);
  EXPECT_EQ(WaterTiles().second, 0);
  EXPECT_EQ(map->WaterTileCount(), 0);
}

TEST_F(LevelMapScene, BuildSnapsCellsAndShowsTheirStatus) {
  WorldMap::Data().Current()->conquered = {{2, 0}};
  WorldMap::Data().Current()->Restore();
  Build(BoxOfCells(-2, 4, 0, 2));

  for (WorldCell* cell : map->cells) {
    const Int2 pos = cell->GetPosition();
    EXPECT_EQ(cell->node()->transform.localPosition, LevelMap::CellToWorld(pos)) << "snapped onto the grid";
    EXPECT_EQ(map->CellAt(pos), cell);
    const bool open = map->GetCellStatus(pos) == MapCellStatus::Opened;
    EXPECT_EQ(cell->canvas != nullptr, open) << "a marker only on open cells, (" << pos.x << ", " << pos.y << ")";
    if (cell->canvas) {
      EXPECT_EQ(cell->canvas->name(), WorldCell::MarkerName(pos));
    }
  }
  EXPECT_EQ(map->GetCellStatus({0, 0}), MapCellStatus::Opened);
  EXPECT_EQ(map->GetCellStatus({2, 0}), MapCellStatus::Owned);
  EXPECT_EQ(map->GetCellStatus({-2, 0}), MapCellStatus::None);
  EXPECT_EQ(map->GetAnyBattleCell(), map->CellAt({0, 0})->root) << "the first open cell in the world's order";
}

// Finishing a world's last battle opens the next world of the list once: a
// toast names it and the world list is offered; the new world's own map
// then builds with its first cell open and the rest hidden.
struct NewWorldCase {
  WorldId finished;
  WorldId next;
  const char* toast;
};

class NewWorldScene : public LevelMapScene, public ::testing::WithParamInterface<NewWorldCase> {
 protected:
  void SetUp() override {
    LevelMapScene::SetUp();
    LocalConfig::TestInitialize();
    RegisterBattleTemplates();
    Localization::RefreshLanguages();
    Localization::SetCurrentLanguage("en-US");
  }
  void TearDown() override {
    LevelMapScene::TearDown();
  }
};

TEST_P(NewWorldScene, FinishingAWorldOpensTheNextAndItsMapBuilds) {
  const NewWorldCase& c = GetParam();
  std::vector<std::string> toasts;
  Rx::Subscribe(ToastEvent::kMessageKey, [&toasts](const std::any& data) {
    if (const auto* toast = std::any_cast<ToastEvent>(&data)) toasts.push_back(toast->message);
  });
  const std::optional<WorldData> finished = WorldData::Load(c.finished);
  const std::optional<WorldData> next = WorldData::Load(c.next);
  ASSERT_TRUE(finished && next);
  WorldMapData& campaign = WorldMap::Data();
  campaign.unlockedWorlds.insert(c.finished);
  campaign.currentWorld = c.finished;
  LevelMapData& progress = *campaign.Current();
  for (const WorldCellData& cell : finished->cells) {
    if (!cell.isDecor) progress.conquered.insert(cell.GridPosition());
  }
  progress.Restore();

  withWorldList = true;
  BuildMap();
  Frames(2);
  EXPECT_EQ(progress.totalCells, finished->BattleCellCount());
  EXPECT_TRUE(WorldMap::IsWorldDone(c.finished));
  EXPECT_TRUE(WorldMap::IsWorldUnlocked(c.next));
  for (const WorldConfig& later : WorldMapConfig().worlds) {
    if (int(later.worldId) <= int(c.next)) continue;
    EXPECT_FALSE(WorldMap::IsWorldUnlocked(later.worldId)) << EnumName(later.worldId);
  }
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], c.toast);
  ASSERT_NE(popups->CurrentPopup(), nullptr);
  EXPECT_EQ(popups->CurrentPopup()->name(), Lobby::kWorldMapPopup);

  map->Build();
  EXPECT_EQ(toasts.size(), 1u) << "a world is announced once";

  ASSERT_TRUE(WorldMap::SelectWorld(c.next));
  map->Build();
  const LevelMapData& nextProgress = *WorldMap::GetWorldData(c.next);
  EXPECT_EQ(nextProgress.totalCells, next->BattleCellCount());
  EXPECT_EQ(WorldMap::WorldProgress(c.next), 0);
  for (const WorldCellData& cell : next->cells) {
    const Int2 pos = cell.GridPosition();
    SCOPED_TRACE(std::to_string(pos.x) + "," + std::to_string(pos.y));
    if (cell.isDecor) {
      EXPECT_EQ(map->CellAt(pos), nullptr);
      continue;
    }
    ASSERT_NE(map->CellAt(pos), nullptr);
    EXPECT_EQ(map->CellAt(pos)->enemies, cell.enemies);
    EXPECT_EQ(map->GetCellStatus(pos), (pos == Int2{0, 0} ? MapCellStatus::Opened : MapCellStatus::None));
  }
  EXPECT_GT(map->WaterTileCount(), 0);
  EXPECT_EQ(toasts.size(), 1u) << "an untouched world opens nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, NewWorldScene,
    ::testing::Values(NewWorldCase{WorldId::Grimwald, WorldId::IceWorld, "New world open: Frostreach!"},
                      NewWorldCase{WorldId::IceWorld, WorldId::Deserts, "New world open: Sunscorch Dunes!"},
                      NewWorldCase{WorldId::Deserts, WorldId::HellWorld, "New world open: Emberpit!"}),
    [](const ::testing::TestParamInfo<NewWorldCase>& info) { return EnumName(info.param.next); });

// ---- taps and pans ----

struct PointerCase {
  const char* name;
  // Where the press starts: over a cell, or over the bottom bar.
  std::optional<Int2> pressCell;
  // Where the release happens: over a cell (or where the press was) plus
  // a shift in pixels.
  std::optional<Int2> releaseCell;
  Vec2 releaseShift;
  // Press and release within one frame, as a script's tap may come.
  bool oneFrame;
  std::optional<Int2> opens;
  bool pans;
};

std::string PointerCaseName(const ::testing::TestParamInfo<PointerCase>& info) { return info.param.name; }

class LevelMapPointerTest : public LevelMapScene, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(LevelMapPointerTest, PressAndRelease) {
  const PointerCase& c = GetParam();
  // (2, 0) is owned, so its neighbours (1, 1) and (4, 0) are open too.
  WorldMap::Data().Current()->conquered = {{2, 0}};
  WorldMap::Data().Current()->Restore();
  Build(BoxOfCells(-4, 4, 0, 6));
  // The build brought the follow point to the cell fought last.
  const Vec3 start = target->transform.localPosition;

  const Vec2 press = c.pressCell ? CellPixel(*c.pressCell) : BottomBarPixel();
  const Vec2 release = (c.releaseCell ? CellPixel(*c.releaseCell) : press) + c.releaseShift;
  if (c.oneFrame) {
    Feed([=] {
      engine::Input::PointerDown(press);
      engine::Input::PointerUp(release);
    });
    Frames(1);
  } else {
    Feed([=] { engine::Input::PointerDown(press); });
    Frames(1);
    Feed([=] { engine::Input::PointerMove(release); });
    Frames(1);
    Feed([=] { engine::Input::PointerUp(release); });
    Frames(1);
  }
  Frames(2);

  const Vec3 moved = target->transform.localPosition - start;
  if (c.pans) {
    // The map follows the finger: the follow point moves against it.
    EXPECT_NEAR(moved.x, -c.releaseShift.x / kPixelsPerUnit, 1e-3f);
    EXPECT_NEAR(moved.y, c.releaseShift.y / kPixelsPerUnit, 1e-3f);
  } else {
    EXPECT_EQ(moved, (Vec3{0, 0, 0})) << "no pan";
  }
  if (c.opens) {
    ASSERT_NE(popups->CurrentPopup(), nullptr);
    EXPECT_EQ(popups->CurrentPopup()->name(), BattlePopup::kName);
    EXPECT_EQ(offer->shown, std::vector<Int2>{*c.opens});
  } else {
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_TRUE(offer->shown.empty());
  }
  EXPECT_EQ(offer->buttonClicks, 0) << "the tap that opens the offer never presses the offer's buttons";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, LevelMapPointerTest,
    ::testing::Values(
        PointerCase{"StillTapOnTheOpenCell", Int2{0, 0}, std::nullopt, {0, 0}, false, Int2{0, 0}, false},
        PointerCase{"FourPixelsApartIsATap", Int2{0, 0}, std::nullopt, {4, 0}, false, Int2{0, 0}, true},
        PointerCase{"SixPixelsApartIsAPan", Int2{0, 0}, std::nullopt, {6, 0}, false, std::nullopt, true},
        PointerCase{"FivePixelsDiagonallyIsAPan", Int2{0, 0}, std::nullopt, {3, 4}, false, std::nullopt, true},
        PointerCase{"PressAndReleaseInOneFrame", Int2{0, 0}, std::nullopt, {0, 0}, true, Int2{0, 0}, false},
        PointerCase{"OpenNeighbourOfAnOwnedCell", Int2{1, 1}, std::nullopt, {0, 0}, false, Int2{1, 1}, false},
        PointerCase{"OwnedCellOpensNothing", Int2{2, 0}, std::nullopt, {0, 0}, false, std::nullopt, false},
        PointerCase{"HiddenCellOpensNothing", Int2{-2, 4}, std::nullopt, {0, 0}, false, std::nullopt, false},
        PointerCase{"WaterOpensNothing", Int2{0, -2}, std::nullopt, {0, 0}, false, std::nullopt, false},
        PointerCase{"PressOnTheBottomBarNeverPans", std::nullopt, Int2{0, 0}, {0, 0}, false, std::nullopt, false},
        PointerCase{"OneFramePressOnTheBottomBar", std::nullopt, std::nullopt, {0, 0}, true, std::nullopt, false}),
    PointerCaseName);

TEST_F(LevelMapScene, PanningStaysInsideTheWorldsBoundsAndNeverRebuilds) {
  Build(BoxOfCells(-4, 4, 0, 6));
  const size_t children = map->node()->children().size();
  const Vec2 from = CellPixel({0, 0});
  Feed([=] { engine::Input::PointerDown(from); });
  Frames(1);
  // Far to the left and down: the follow point would leave the world.
  const Vec2 to = from + Vec2{-400, 400};
  Feed([=] { engine::Input::PointerMove(to); });
  Frames(1);
  const Vec3 corner = LevelMap::CellToWorld({4, 6});
  EXPECT_FLOAT_EQ(target->transform.localPosition.x, corner.x) << "held at the rightmost cells";
  EXPECT_FLOAT_EQ(target->transform.localPosition.y, corner.y) << "held at the top row";
  EXPECT_FLOAT_EQ(target->transform.localPosition.z, kTargetStart.z);
  EXPECT_EQ(map->node()->children().size(), children);
  EXPECT_EQ(map->cells.size(), BoxOfCells(-4, 4, 0, 6).size());
  Feed([=] { engine::Input::PointerUp(to); });
  Frames(1);
}

// The last cells of a tall world are as reachable as the first: a long pan
// takes the point the camera follows all the way to the top row.
TEST_F(LevelMapScene, PanningReachesTheTopRowOfATallWorld) {
  constexpr int kTopRow = 12;
  Build(BoxOfCells(-2, 2, 0, kTopRow));
  const Vec2 from = CellPixel({0, 0});
  Feed([=] { engine::Input::PointerDown(from); });
  Frames(1);
  const Vec2 to = from + Vec2{0, 3000};
  Feed([=] { engine::Input::PointerMove(to); });
  Frames(1);
  Feed([=] { engine::Input::PointerUp(to); });
  Frames(2);
  EXPECT_FLOAT_EQ(target->transform.localPosition.y, LevelMap::CellToWorld({0, kTopRow}).y);
  map->FocusOn({1, kTopRow - 1});
  EXPECT_EQ(target->transform.localPosition, (Vec3{LevelMap::CellToWorld({1, kTopRow - 1}).x,
                                                   LevelMap::CellToWorld({1, kTopRow - 1}).y, kTargetStart.z}))
      << "focusing on a cell of the far rows centres it";
}

}  // namespace
}  // namespace drumfield

/*
 * Loads the lobby scene on a headless platform and checks its layout in eight window sizes: the
 * named elements must stay on the canvas and must not cover each other. SetUp fills the bars with
 * long content, then UseWindow resizes the same running scene for each shape. The checks find
 * elements by node name and compare the rectangles DrawnBounds returns, all in canvas units.
 * Renaming a node in the scene therefore means changing the name lists here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/rect.h"
#include "engine/render/null_platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/glory_path.h"
#include "src/economy/player_resources.h"
#include "src/economy/shop.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/localization.h"
#include "src/scenes/game_scenes.h"
#include "src/scenes/lobby_scene.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

using engine::Rect;

// The shapes a phone screen may have, as the game's letterbox lets them
// through: the narrowest (9:21) to the widest (9:16), a landscape window
// (shown between bars as a 9:16 screen), and a window taller than 9:21.
struct Screen {
  const char* name;
  // The size of the whole window, before the letterbox cuts it to the shape that is shown.
  engine::Int2 window;
};
const Screen kScreens[] = {
    {"540x960", {540, 960}},     {"720x1280", {720, 1280}}, {"720x1600", {720, 1600}},
    {"1080x2400", {1080, 2400}}, {"540x1170", {540, 1170}}, {"1080x2520", {1080, 2520}},
    {"1600x900 landscape", {1600, 900}}, {"1080x2800 taller than 9:21", {1080, 2800}},
};

// What an element draws: its own rectangle and that of every visible
// graphic under it, in canvas units.
Rect DrawnBounds(engine::Node* node) {
  // The element's own rectangle always counts, even when it has no graphic of its own.
  Rect bounds = engine::RectTransform::Of(node)->CanvasRect();
  std::vector<engine::Graphic*> graphics;
  node->CollectBehavioursInChildren(graphics, false);
  for (engine::Graphic* graphic : graphics) {
    if (!graphic->node()->activeInHierarchy()) continue;
    const Rect r = engine::RectTransform::Of(graphic->node())->CanvasRect();
    // An empty rectangle draws nothing, but its position would still stretch the bounds.
    if (r.IsEmpty()) continue;
    const float x0 = std::min(bounds.x, r.x), y0 = std::min(bounds.y, r.y);
    const float x1 = std::max(bounds.xMax(), r.xMax()), y1 = std::max(bounds.yMax(), r.yMax());
    // Smallest box around both: (0, 0) 10x10 joined with (8, -2) 6x4 gives (0, -2) 14x12.
    bounds = {x0, y0, x1 - x0, y1 - y0};
  }
  return bounds;
}

// The casts drop the fraction, so an edge at -0.7 is printed as 0 in a failure message.
std::string Describe(const Rect& r) {
  return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " + std::to_string(int(r.width)) +
         "x" + std::to_string(int(r.height));
}

// The real lobby scene on a fresh profile with its sections open, laid out
// on a headless phone whose window the test changes.
class LobbyLayoutTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    testing_support::UseGame({ModuleFactory::Of<AssetDB>(), ModuleFactory::Of<LocalConfig>(),
                         ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Localization>(),
                         ModuleFactory::Of<Rx>(), ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<Units>(),
                         ModuleFactory::Of<WorldMap>(), ModuleFactory::Of<Chests>(), ModuleFactory::Of<Shop>(),
                         ModuleFactory::Of<GloryPath>()});
    EngineTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() / ("drumfield-layout-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the profile starts
    // empty.
    std::filesystem::remove_all(folder_);
    engine::Application::SetPersistentDataPath(folder_);
    auto platform = std::make_unique<engine::NullPlatform>();
    // Application takes ownership below, so the pointer is kept here for UseWindow to resize the
    // window later.
    platform_ = platform.get();
    // The limits are width over height, about 0.429 to 0.5625. A 1080x2800 window is 0.386, too
    // narrow, and is shown as 1080x2520; 1600x900 is too wide and is shown about 506 wide.
    platform->SetLetterbox({9.0f / 21.0f, 9.0f / 16.0f});
    engine::Application::SetPlatform(std::move(platform));
    RegisterGameScenes();
    engine::SceneManager::Register("Scenes/lobby", BuildLobbyScene);
    // A fatal failure in SetUp makes the test framework skip the test body, so no check runs
    // without a scene.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("lobby"));
    Frames(3);
    // Every section open and every counter long: the widest the bars get.
    WorldMap::Data().totalConquered = 12;
    PlayerResourcesData& balances = PlayerResources::Data();
    // Set after the scene has loaded, so the bars have to take up the new values while running;
    // the two frames below give them time to do so.
    balances[ResourceId::Gold] = 9999999;
    balances[ResourceId::Gem] = 99999;
    balances[ResourceId::Energy] = 29;
    Localization::SetCurrentLanguage("ru-RU");
    Frames(2);
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    EngineTest::TearDown();
    // Removed last, once the scenes and the engine that use it as their data path are down.
    std::filesystem::remove_all(folder_);
  }

  void UseWindow(engine::Int2 window) {
    platform_->SetWindowSize(window);
    Frames(2);
    // Lays the canvases out once more after the resize, so the rectangles read next belong to the
    // new window.
    engine::Canvas::UpdateAllLayouts();
  }
  static engine::Node* Element(const std::string& name) {
    engine::Node* node = engine::Node::FindAnywhere(name);
    // A missing name is recorded as a failure and null is returned, which lets the loops skip that
    // element and go on with the rest.
    EXPECT_NE(node, nullptr) << name;
    return node;
  }
  static Rect CanvasArea() {
    // The top bar only serves to reach its canvas, whose size in canvas units is the screen for
    // these checks.
    engine::Canvas* canvas = engine::Canvas::Find(engine::Node::FindAnywhere("TopBar"));
    return {0, 0, canvas->size().x, canvas->size().y};
  }

  // Each element stays on the screen.
  static void ExpectOnScreen(const std::vector<std::string>& names) {
    const Rect screen = CanvasArea();
    for (const std::string& name : names) {
      engine::Node* node = Element(name);
      if (!node) continue;
      const Rect drawn = DrawnBounds(node);
      // Half a unit absorbs rounding: an edge at -0.4 passes, one at -0.6 fails.
      constexpr float kSlack = 0.5f;
      EXPECT_TRUE(drawn.x >= -kSlack && drawn.y >= -kSlack && drawn.xMax() <= screen.width + kSlack &&
                  drawn.yMax() <= screen.height + kSlack)
          << name << " at " << Describe(drawn) << " leaves the screen " << Describe(screen);
    }
  }
  // No two elements of a group draw over each other.
  static void ExpectApart(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      // Starting after i takes each pair once and never an element with itself: five names make
      // ten pairs.
      for (size_t j = i + 1; j < names.size(); ++j) {
        engine::Node* a = Element(names[i]);
        engine::Node* b = Element(names[j]);
        if (!a || !b) continue;
        const Rect ra = DrawnBounds(a), rb = DrawnBounds(b);
        EXPECT_TRUE(Rect::Intersect(ra, rb).IsEmpty())
            << names[i] << " " << Describe(ra) << " overlaps " << names[j] << " " << Describe(rb);
      }
    }
  }

  engine::NullPlatform* platform_ = nullptr;
  std::filesystem::path folder_;
};

// Elements are compared only within their own list, so a new element must be added to the list of
// the bar it sits in to be checked.
const std::vector<std::string> kTopBar = {"Gold", "Gems", "Energy", "EnergyTime", "SettingsButton"};
const std::vector<std::string> kHeader = {"WorldTitle", "Progress", "WorldsButton", "BriefGloryPath"};
const std::vector<std::string> kBottomBar = {"ShopButton", "CardsButton", "BattleButton", "SpellsButton",
                                             "RewardsButton"};

TEST_F(LobbyLayoutTest, EveryElementStaysOnScreenAndNoTwoOverlapOnEveryPhoneShape) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    UseWindow(screen.window);
    const Rect area = CanvasArea();
    // The width in canvas units is the same for every shape, so only the height varies between
    // them.
    EXPECT_FLOAT_EQ(area.width, engine::Canvas::kReferenceResolution.x) << "the full width on every shape";
    ExpectOnScreen(kTopBar);
    ExpectOnScreen(kHeader);
    ExpectOnScreen(kBottomBar);
    ExpectApart(kTopBar);
    ExpectApart(kHeader);
    ExpectApart(kBottomBar);
    // The header hangs under the top bar, the bottom bar stays at the foot.
    ExpectApart({"TopBar", "Header"});
    // Canvas y grows upwards from the foot of the screen, so the top bar ends at the full height
    // and the bottom bar starts at 0.
    EXPECT_NEAR(engine::RectTransform::Of(Element("TopBar"))->CanvasRect().yMax(), area.height, 0.5f);
    EXPECT_NEAR(engine::RectTransform::Of(Element("BottomBar"))->CanvasRect().y, 0, 0.5f);
  }
}

}  // namespace
}  // namespace drumfield

/*
 * Checks the table that maps names to UI elements, which lets other code find an element by a text
 * such as "unit.Peasant". An element claims its name when the anchor is added and tries again on
 * its first frame; the first claim wins unless a later one is forced. The table is shared by the
 * whole process, so the fixture empties it before and after each test. The second half changes
 * scenes and checks that each change drops all claims, after which the new scene's elements can
 * take the names.
 */
#include "src/tutorial/anchor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_automation.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/framework/modules/scene_loader.h"
#include "src/scenes/game_scenes.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

class AnchorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Claims outlive a test unless they are dropped, and an old one would beat the unforced claims
    // made here.
    Anchor::ResetAnchors();
    canvas = Widgets::MakeCanvas("Canvas");
  }
  void TearDown() override {
    Anchor::ResetAnchors();
    EngineTest::TearDown();
  }
  // Makes a UI node and claims the name at once, before any frame has run. Without a parent the
  // node goes on the fixture's canvas.
  engine::Node* Element(const std::string& node, const std::string& anchor, bool forceRewrite = false,
                        engine::Node* parent = nullptr) {
    engine::Node* n = Widgets::MakeNode(node, parent ? parent : canvas);
    Anchor::Add(n, anchor, forceRewrite);
    return n;
  }
  // Gives null when no element holds the name, so a test can compare the result directly with the
  // node it expects.
  static engine::Node* Holder(const std::string& anchor) {
    engine::RectTransform* rect = Anchor::Locate(anchor);
    return rect ? rect->node() : nullptr;
  }

  engine::Node* canvas = nullptr;
};

TEST_F(AnchorTest, TheFirstClaimKeepsANameUnlessTheRewriteIsForced) {
  engine::Node* battleCard = Element("BattleCard", "unit.Peasant");
  Element("CopyOfBattleCard", "unit.Peasant");
  Frames(1);  // claiming again on the first frame changes nothing
  EXPECT_EQ(Holder("unit.Peasant"), battleCard);

  // Both thumbs force their claim, so the second takes the name from the first. The latecomer does
  // not force and leaves it there.
  Element("Thumb1", "cards.Peasant", true);
  engine::Node* lastThumb = Element("Thumb2", "cards.Peasant", true);
  Element("Latecomer", "cards.Peasant");
  Frames(1);
  EXPECT_EQ(Holder("cards.Peasant"), lastThumb);
  EXPECT_TRUE(Anchor::HaveAnchor("cards.Peasant"));
}

TEST_F(AnchorTest, EmptyAndUnknownNamesFindNothing) {
  engine::Node* node = Element("Play", "lobby.play");
  auto* anchor = node->GetBehaviour<Anchor>();
  // An empty name is ignored even when forced: the anchor keeps its old name and its claim.
  anchor->SetAnchor("", true);
  EXPECT_EQ(anchor->anchor, "lobby.play");
  EXPECT_EQ(Holder("lobby.play"), node);
  EXPECT_EQ(Anchor::Locate(""), nullptr);
  EXPECT_EQ(Anchor::Locate("lobby.shop"), nullptr);
  EXPECT_FALSE(Anchor::HaveAnchor("lobby.shop"));
  EXPECT_FALSE(Anchor::HaveAnchor(""));
}

TEST_F(AnchorTest, APlainSceneNodeIsNoElementAndStaysAsItIs) {
  // This node has no RectTransform. Adding an anchor must neither claim the name nor give the node
  // a RectTransform.
  engine::Node* leader = engine::Node::Create("Leader");
  Anchor::Add(leader, "leader");
  Frames(1);
  EXPECT_FALSE(Anchor::HaveAnchor("leader"));
  EXPECT_EQ(leader->GetBehaviour<engine::RectTransform>(), nullptr);
  // A UI element may still take the name.
  engine::Node* health = Element("LeaderHealth", "leader");
  EXPECT_EQ(Holder("leader"), health);
}

TEST_F(AnchorTest, ANameFilledInAfterTheElementIsMadeIsClaimedOnItsFirstFrame) {
  engine::Node* node = Widgets::MakeNode("Upgrade", canvas);
  // Writing the field directly claims nothing by itself, unlike Add, which claims the name it is
  // given.
  node->AddBehaviour<Anchor>()->anchor = "heropopup.upgrade";
  EXPECT_FALSE(Anchor::HaveAnchor("heropopup.upgrade"));
  Frames(1);
  EXPECT_EQ(Holder("heropopup.upgrade"), node);
}

TEST_F(AnchorTest, ADestroyedElementIsAbsentAndItsNameCanBeClaimedAgain) {
  engine::Node* first = Element("Card", "unit.Peasant");
  engine::Node::Destroy(first);
  Frames(1);
  EXPECT_FALSE(Anchor::HaveAnchor("unit.Peasant"));
  EXPECT_EQ(Anchor::Locate("unit.Peasant"), nullptr);

  // The new card does not force its claim, so this works only if the destroyed card no longer
  // counts as the holder.
  engine::Node* second = Element("NewCard", "unit.Peasant");
  EXPECT_EQ(Holder("unit.Peasant"), second);
}

TEST_F(AnchorTest, ResettingDropsEveryName) {
  Element("A", "unit.Peasant");
  Element("B", "map");
  // Both elements are still alive here; the reset drops the names and not the nodes.
  Anchor::ResetAnchors();
  EXPECT_FALSE(Anchor::HaveAnchor("unit.Peasant"));
  EXPECT_FALSE(Anchor::HaveAnchor("map"));
}

TEST_F(AnchorTest, ScriptsFindAnAnchoredElementAtItsCentre) {
  RegisterGameScenes();  // adds the anchor lookup to the script verbs
  engine::Node* card = Widgets::MakeNode("Thumb", canvas);
  engine::RectTransform::Of(card)->Place({0, 0}, {140, 260}, {200, 280});
  Anchor::Add(card, "unit.Peasant");
  Frames(1);

  auto point = engine::UiAutomation::Locate("unit.Peasant");
  ASSERT_TRUE(point.has_value());
  auto* rect = engine::RectTransform::Of(card);
  EXPECT_EQ(*point, rect->ScreenCenter());
  EXPECT_TRUE(rect->ContainsScreenPoint(*point));
  // Scripts and game code must get the same point, or a script would tap somewhere other than
  // where the game points.
  EXPECT_EQ(Anchor::ScreenPoint("unit.Peasant"), point);

  EXPECT_FALSE(engine::UiAutomation::Locate("unit.Knight").has_value());
  EXPECT_FALSE(Anchor::ScreenPoint("unit.Knight").has_value());

  // A hidden card cannot be tapped.
  card->SetActive(false);
  EXPECT_FALSE(Anchor::ScreenPoint("unit.Peasant").has_value());
  EXPECT_FALSE(engine::UiAutomation::Locate("unit.Peasant").has_value());
}

// Scene changes with the scene loader running: every new scene claims names
// afresh, even against an element that survives the change.
class AnchorSceneTest : public AnchorTest {
 protected:
  void SetUp() override {
    testing_support::UseGame({ModuleFactory::Of<SceneLoader>()});
    AnchorTest::SetUp();
    // The builders hold a pointer to this fixture, so they must not run after it is gone.
    engine::SceneManager::Register("Scenes/anchors-first", [this](engine::Scene&) { Build("FirstButton"); });
    engine::SceneManager::Register("Scenes/anchors-second", [this](engine::Scene&) { Build("SecondButton"); });
    // A menu that outlives scenes; it claims the name before any scene's own button.
    engine::Node* menu = Widgets::MakeCanvas("PersistentMenu");
    menu->DontDestroyOnLoad();
    survivor = Element("MenuButton", "lobby.play", false, menu);
    // The scene's own button asks for "lobby.play" without force, so the menu keeps it. This load
    // comes before Game::Init, and the tests start with the survivor as holder.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("anchors-first"));
    Game::Init();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    AnchorTest::TearDown();
  }
  // Each scene claims one name that both scenes and the menu compete for, and one that belongs to
  // it alone. The second shows which scene's claims are in the table.
  void Build(const std::string& buttonName) {
    engine::Node* sceneCanvas = Widgets::MakeCanvas("SceneCanvas");
    Element(buttonName, "lobby.play", false, sceneCanvas);
    Element(buttonName + "Only", "only." + buttonName, false, sceneCanvas);
  }

  // Holds "lobby.play" across scene changes. As no scene button forces its claim, a button can get
  // the name only after the survivor's claim was dropped.
  engine::Node* survivor = nullptr;
};

TEST_F(AnchorSceneTest, EveryWayOfLoadingASceneClaimsNamesAfresh) {
  struct Case {
    const char* how;
    std::function<void()> load;
  };
  const Case cases[] = {
      {"scene loader", [] { SceneLoader::LoadScene("anchors-second"); }},
      {"engine, at the end of the frame", [] { engine::SceneManager::LoadScene("Scenes/anchors-first"); }},
      {"engine, at once", [] { engine::SceneManager::LoadSceneNow("anchors-second"); }},
  };
  ASSERT_EQ(Holder("lobby.play"), survivor);
  // Starting from the first scene, the loads alternate second, first, second, so each one really
  // changes the scene.
  std::string expected[] = {"SecondButton", "FirstButton", "SecondButton"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    cases[i].load();
    // One frame lets a load that waits for the end of the frame take place; the immediate load is
    // checked after the same frame.
    Frames(1);
    ASSERT_NE(Holder("lobby.play"), nullptr) << cases[i].how;
    EXPECT_EQ(Holder("lobby.play")->name(), expected[i]) << cases[i].how;
    EXPECT_TRUE(Anchor::HaveAnchor("only." + expected[i])) << cases[i].how;
    // The old scene's own names are gone.
    const std::string other = expected[i] == "FirstButton" ? "SecondButton" : "FirstButton";
    EXPECT_FALSE(Anchor::HaveAnchor("only." + other)) << cases[i].how;
    // The survivor takes the name back, so the next load has a claim to drop.
    ASSERT_TRUE(survivor->activeInHierarchy());
    // Force is needed because the new scene's button holds the name by now. Without this step the
    // next case would no longer show that a living element's claim is dropped.
    Anchor::Add(survivor, "lobby.play", true);
  }
}

TEST_F(AnchorSceneTest, AskingTheLoaderForASceneDropsTheNamesAtOnce) {
  ASSERT_TRUE(Anchor::HaveAnchor("only.FirstButton"));
  SceneLoader::LoadScene("anchors-second");
  // The switch itself waits for the end of the frame; the names do not.
  EXPECT_FALSE(Anchor::HaveAnchor("only.FirstButton"));
  // The survivor is not destroyed by the change, yet its claim goes too: all names are dropped,
  // not just those of the old scene.
  EXPECT_FALSE(Anchor::HaveAnchor("lobby.play"));
  Frames(1);
  EXPECT_TRUE(Anchor::HaveAnchor("only.SecondButton"));
}

}  // namespace
}  // namespace drumfield

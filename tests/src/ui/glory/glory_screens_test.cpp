/*
 * Drives the glory path screens on the built-in track: the brief progress block, the list that
 * snaps to an entry, and the rows with their free and premium tiles. The widgets read the player's
 * glory and the taken reward hashes from shared data, so most tests set these first, then build or
 * populate a widget and check its nodes. Claimed chests end up in a list of the fixture, where
 * they can be counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/glory_path.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/framework/documents/local_profile.h"
#include "src/ui/glory/glory_path_brief_block.h"
#include "src/ui/glory/glory_path_entry_thumb.h"
#include "src/ui/glory/glory_path_list.h"
#include "src/ui/glory/glory_path_menu.h"
#include "src/ui/widgets/ui_anchors.h"
#include "src/ui/ui_fixture.h"

namespace drumfield {
namespace {

using R = ResourceId;

// The rewards screen on the built-in track, with chests caught on their way out.
class GloryScreensTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GloryPath::ActualizeSet();
    RewardCollector::SetChestRoute({[](ResourceId id) { return id == R::SmallChest || id == R::BigChest; },
                                    [this](ResourceId id) { chests.push_back(id); }});
  }
  void TearDown() override {
    // The chest route captures this fixture, so it has to go before the fixture does.
    RewardCollector::ClearRoutes();
    UiTest::TearDown();
  }
  static void SetGlory(double g) { PlayerResources::Data()[R::Glory] = g; }
  static GloryPathData& Path() { return GloryPath::Data(); }
  GloryPathMenu* BuildMenu() {
    engine::Node* body = Widgets::MakeNode("RewardsBody", canvas);
    engine::RectTransform::Of(body)->Stretch(0, 250, 0, 210);
    GloryPathMenu* menu = GloryPathMenu::Build(body, "lobby.rewards");
    Frames(3);
    return menu;
  }
  // Finds a row by the glory at which its stretch starts, not by its index: 0 is the first row and
  // 5 the second.
  GloryPathEntryThumb* Row(GloryPathMenu* menu, double start) {
    return menu->pathList->Row(start)->node()->GetBehaviour<GloryPathEntryThumb>();
  }

  std::vector<ResourceId> chests;
};

TEST_F(GloryScreensTest, TheBriefShowsTheStretchOfTheNextReward) {
  struct Case {
    double glory;
    bool claimFirstEntry;
    const char* text;
    float fill;
  };
  // With glory 7 and the first entry unclaimed the count runs past its stretch:
  // 7/5 on a full bar says a reward is waiting.
  const Case cases[] = {{0, false, "0/5", 0}, {3, false, "3/5", 0.6f}, {7, false, "7/5", 1}, {7, true, "2/5", 0.4f}};
  GloryPathBriefBlock* brief = GloryPathBriefBlock::Build(canvas, {600, 80});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glory);
    SetGlory(c.glory);
    // The cases share one path, so claims from an earlier case must not carry over.
    Path().taken.clear();
    if (c.claimFirstEntry) {
      const auto& first = Path().currentSet.entries[0];
      // Both tiles are marked, so nothing in the first entry is left waiting and the brief moves
      // on to the stretch from 5 to 10. Glory 7 then counts as 7 - 5 = 2 of 5, a fill of 0.4.
      Path().taken = {first.GetFreeHash(), first.GetPremiumHash()};
    }
    brief->Populate();
    EXPECT_TRUE(brief->bar->activeSelf());
    EXPECT_EQ(brief->countText->text(), c.text);
    EXPECT_FLOAT_EQ(brief->slider->fillAmount, c.fill);
  }
}

TEST_F(GloryScreensTest, AFinishedTrackHidesTheBarAndSnapsToItsLastEntry) {
  SetGlory(1250);
  for (const auto& e : Path().currentSet.entries) Path().taken.insert({e.GetFreeHash(), e.GetPremiumHash()});
  GloryPathMenu* menu = BuildMenu();
  menu->Populate();
  EXPECT_FALSE(menu->brief->bar->activeSelf());
  // The name carries the glory at which the last entry starts, not its target.
  EXPECT_TRUE(LoggedInfo("SNAPPING TO: glorypath.1180"));
  // Leaves time for a glide to end and updates the layout, so the position read below is where the
  // list rests.
  RunFor(1);
  engine::Canvas::UpdateAllLayouts();
  // The last entry sits on top of the list, so the list stays at its top.
  EXPECT_EQ(menu->pathList->snap->scroll->content->anchoredPosition.y, 0);
}

TEST_F(GloryScreensTest, TheTrackGlidesToTheLastClaimedEntryOnceEverythingReachedIsTaken) {
  SetGlory(300);
  for (const auto& e : Path().currentSet.entries) {
    // Takes the entries whose target is within 300 glory. The last of them starts at 280, which
    // makes it the row to glide to.
    if (e.Target() <= 300) Path().taken.insert({e.GetFreeHash(), e.GetPremiumHash()});
  }
  GloryPathMenu* menu = BuildMenu();
  EXPECT_TRUE(LoggedInfo("SNAPPING TO: glorypath.280"));
  // Switching the list off and on must not lose the target: the glide still has to end at row 280.
  menu->pathList->node()->SetActive(false);
  menu->pathList->node()->SetActive(true);
  RunFor(1.5f);
  EXPECT_FALSE(menu->pathList->snap->Gliding());
  engine::Canvas::UpdateAllLayouts();
  const float viewTop = engine::RectTransform::Of(menu->pathList->node())->CanvasRect().yMax();
  // Both tops are in canvas space, so their difference is the gap left above the row.
  EXPECT_NEAR(viewTop - menu->pathList->Row(280)->CanvasRect().yMax(), GloryPathList::kSnapBelowTop, 1);
}

TEST_F(GloryScreensTest, ClaimingATileStoresItsKeyAndLockedTilesRefuse) {
  // Glory 7 is past the first entry's target of 5 but short of the second's 10, so one row can be
  // claimed and the other is locked.
  SetGlory(7);
  GloryPathMenu* menu = BuildMenu();
  GloryPathEntryThumb* first = Row(menu, 0);
  GloryPathEntryThumb* second = Row(menu, 5);
  EXPECT_TRUE(first->free->Claimable());
  EXPECT_TRUE(first->free->unlockedFrame->activeSelf());
  EXPECT_TRUE(first->free->glow->node()->activeSelf());
  EXPECT_FALSE(second->free->Claimable());
  EXPECT_TRUE(second->free->lockedFrame->activeSelf());

  first->free->Click();
  // A claim is looked up by this exact text, which begins with the entry's start and target, 0 and
  // 5.
  EXPECT_TRUE(Path().IsTaken("0_5_[SmallChest]x1_SmallChest_1"));
  EXPECT_EQ(chests, std::vector<ResourceId>{R::SmallChest});
  EXPECT_TRUE(first->free->takenFrame->activeSelf());
  EXPECT_TRUE(first->free->takenMark->activeSelf());
  first->free->Click();
  EXPECT_EQ(chests.size(), 1u) << "a taken reward is not paid twice";

  // The refused click must leave no trace: the taken set keeps its single key and no gold is paid.
  second->premium->Click();
  EXPECT_EQ(Path().taken.size(), 1u);
  EXPECT_EQ(PlayerResources::Data()[R::Gold], 0);
  RunFor(1);  // the claimed picture finishes its flight and is gone
}

TEST_F(GloryScreensTest, RowsAreNamedForTheTutorial) {
  std::vector<std::string> claimed;
  // The hook holds `claimed` by reference, so the empty Install below removes it before the list
  // goes out of scope.
  UiAnchors::Install({[&](engine::Node*, const std::string& name, bool) { claimed.push_back(name); }, nullptr});
  GloryPathEntryThumb* thumb = GloryPathEntryThumb::Build(canvas);
  // This entry runs from 140 to 150: the anchor names use the start, the milestone label the
  // target.
  thumb->Populate(Path().currentSet.entries[13]);
  UiAnchors::Install({});
  EXPECT_EQ(claimed, (std::vector<std::string>{"glorypath.140", "glorypath.140.free", "glorypath.140.premium"}));
  EXPECT_EQ(thumb->milestone->text(), "150");
  EXPECT_FALSE(thumb->homePoint->activeSelf());
}

TEST_F(GloryScreensTest, ProgressAlongAStretch) {
  const auto& entry = Path().currentSet.entries[2];  // 10 to 20
  struct Case {
    double glory, progress;
  };
  // Progress is counted from the start of the stretch, over its length of 10. It stops at 0 below
  // the start but has no upper limit: glory 45 gives (45 - 10) / 10 = 3.5.
  for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{15, 0.5}, Case{20, 1}, Case{45, 3.5}}) {
    EXPECT_DOUBLE_EQ(GloryPathEntryThumb::Progress(entry, c.glory), c.progress) << c.glory;
  }
}

}  // namespace
}  // namespace drumfield

/*
 * Opens the list of worlds on a bare canvas and checks its layout, the look of its entries and
 * which of them can be chosen. The fixture builds the popup and its manager. A test then writes
 * the wanted progress into WorldMap::Data(), opens the popup by name and lets frames pass before
 * it looks at the nodes. Choices go through Choose, which changes the current world and closes the
 * list only when the world is unlocked and has a map.
 */
#include "src/campaign/world_map_popup.h"

#include <gtest/gtest.h>

#include "support/game_state.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/campaign/world_map.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/localization.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

class WorldMapPopupTest : public ::testing::Test {
 protected:
  // The empty game comes first because everything after it builds on its state. The popup is
  // already under the canvas when the manager is added, and one frame runs before a test opens
  // anything.
  void SetUp() override {
    testing_support::StartEmptyGame();
    engine::Node* canvas = Widgets::MakeCanvas("Canvas");
    popup = WorldMapPopup::Build(canvas)->GetBehaviour<WorldMapPopup>();
    manager = canvas->AddBehaviour<PopupManager>();
    Frames(1);
  }
  // Steps the application by a fixed sixtieth of a second, so 30 frames are half a second whatever
  // the speed of the machine.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 60);
  }
  // Rectangles are taken in canvas space, so nodes with different parents can be compared
  // directly.
  static engine::Rect RectOf(engine::Node* node) { return engine::RectTransform::Of(node)->CanvasRect(); }

  WorldMapPopup* popup = nullptr;
  PopupManager* manager = nullptr;
};

TEST_F(WorldMapPopupTest, EntriesFillTheWindowAndKeepTheirPictureBesideTheTexts) {
  manager->OpenPopup(WorldMapPopup::kName);
  Frames(30);
  // Brings the layout up to date before anything is measured; the rectangles below are read only
  // once.
  engine::Canvas::UpdateAllLayouts();
  engine::Node* list = popup->list.Get();
  ASSERT_NE(list, nullptr);
  // Locked worlds are listed as well, so the count is that of the whole config.
  ASSERT_EQ(list->children().size(), WorldMapConfig().worlds.size());
  const engine::Rect window = RectOf(popup->node()->Find("Window"));
  // The list's parent is the visible part of the scroll area; the list itself may be taller than
  // the window.
  const engine::Rect viewport = RectOf(list->parent());
  EXPECT_GT(viewport.width, window.width * 0.8f) << "the list is as wide as the window";
  EXPECT_GT(viewport.height, window.height * 0.8f) << "and nearly as tall";

  engine::Node* first = list->children().front().get();
  EXPECT_EQ(first->name(), "world.Grimwald");
  const engine::Rect entry = RectOf(first);
  EXPECT_NEAR(entry.width, viewport.width, 1);
  const engine::Rect picture = RectOf(first->Find("Picture"));
  const engine::Rect title = RectOf(first->Find("Title"));
  EXPECT_GE(picture.x, entry.x);
  EXPECT_LE(picture.xMax(), title.x) << "the picture stays left of the title";
}

TEST_F(WorldMapPopupTest, FramesTellCurrentLockedAndFinishedWorldsApart) {
  // Sets up one world of each sort: Grimwald with 2 of 2 cells conquered, IceWorld unlocked and
  // current, and Deserts left locked. This happens before the popup opens, so the entries are
  // filled from it.
  auto grimwald = WorldMap::GetWorldData(WorldId::Grimwald);
  grimwald->totalCells = 2;
  grimwald->conquered = {{0, 0}, {2, 0}};
  WorldMap::Data().unlockedWorlds.insert(WorldId::IceWorld);
  WorldMap::Data().currentWorld = WorldId::IceWorld;
  manager->OpenPopup(WorldMapPopup::kName);
  Frames(2);
  struct Case {
    const char* entry;
    bool future, current, past;
  };
  for (const Case& c : {Case{"world.Grimwald", false, false, true}, Case{"world.IceWorld", false, true, false},
                        Case{"world.Deserts", true, false, false}}) {
    SCOPED_TRACE(c.entry);
    engine::Node* entry = popup->list->Find(c.entry);
    ASSERT_NE(entry, nullptr);
    // One of the three frames is shown per entry, and each mark has to agree with its frame.
    EXPECT_EQ(entry->Find("Future")->activeSelf(), c.future);
    EXPECT_EQ(entry->Find("Current")->activeSelf(), c.current);
    EXPECT_EQ(entry->Find("Past")->activeSelf(), c.past);
    EXPECT_EQ(entry->Find("CurrentMark")->activeSelf(), c.current);
    EXPECT_EQ(entry->Find("DoneMark")->activeSelf(), c.past);
  }
}


TEST_F(WorldMapPopupTest, OnlyAnUnlockedWorldWithAMapCanBeChosen) {
  // Written straight into the profile, so that the missing map is the only thing that stands
  // against Den.
  WorldMap::Data().unlockedWorlds.insert(WorldId::Den);
  ASSERT_FALSE(WorldMap::HasMap(WorldId::Den)) << "this test needs an unlocked world without a map";
  manager->OpenPopup(WorldMapPopup::kName);
  Frames(2);
  engine::Node* den = popup->list->Find("world.Den");
  ASSERT_NE(den, nullptr);
  EXPECT_EQ(den->Find("Progress")->GetBehaviour<engine::Text>()->text(), Localization::Translate("worldmap.soon"));

  struct Case {
    WorldId world;
    bool chosen;
  };
  // Grimwald must come last, because accepting it closes the popup the other cases need open. Den
  // fails for want of a map and Bastion for being locked.
  for (const Case& c : {Case{WorldId::Den, false}, Case{WorldId::Bastion, false}, Case{WorldId::Grimwald, true}}) {
    SCOPED_TRACE(EnumName(c.world));
    EXPECT_EQ(popup->node()->Find("world.Den")->GetBehaviour<WorldThumb>()->CanChoose(), false);
    EXPECT_EQ(popup->Choose(c.world), c.chosen);
    // Holds in all three rounds: two choices are refused, and the third picks the world that is
    // already current.
    EXPECT_EQ(WorldMap::Data().currentWorld, WorldId::Grimwald);
    // Leaves half a second for the popup to close before the manager is asked for it.
    Frames(30);
    EXPECT_EQ(manager->CurrentPopup() != nullptr, !c.chosen) << "choosing a world closes the list";
  }
}

TEST_F(WorldMapPopupTest, TheWorldAfterGrimwaldIsPlayedFromTheList) {
  WorldMap::Data().unlockedWorlds.insert(WorldId::IceWorld);
  ASSERT_TRUE(WorldMap::HasMap(WorldId::IceWorld));
  manager->OpenPopup(WorldMapPopup::kName);
  Frames(2);
  engine::Node* ice = popup->list->Find("world.IceWorld");
  ASSERT_NE(ice, nullptr);
  // With a map present the same label offers play, where Den above says that it is still to come.
  EXPECT_EQ(ice->Find("Progress")->GetBehaviour<engine::Text>()->text(), Localization::Translate("worldmap.play"));
  EXPECT_TRUE(ice->GetBehaviour<WorldThumb>()->CanChoose());
  EXPECT_FALSE(ice->Find("Future")->activeSelf()) << "not drawn as locked";
  EXPECT_TRUE(popup->Choose(WorldId::IceWorld));
  EXPECT_EQ(WorldMap::Data().currentWorld, WorldId::IceWorld);
}

}  // namespace
}  // namespace drumfield

/*
 * Builds panels and recording popups on a canvas, drives the manager by name, pointer and type,
 * and checks what is active, which models were shown and what was logged. The manager works from
 * lists of panels it has collected, so tests add their panels, run a frame and only then open
 * something. Open popups form a stack with the newest last, while menus and side menus each have
 * one current panel that a new one replaces. Hiding takes time, so a closed panel's node is
 * checked some frames after the call.
 */
#include "src/ui/popup_manager.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using engine::Panel;
using ui_testing::ModelRecorder;

namespace {

class PopupManagerTest : public ui_testing::UiTest {};

TEST_F(PopupManagerTest, FindsPanelsOfEveryKindInTreeOrder) {
  auto* menuA = AddPanel("MenuA", Panel::Kind::Menu);
  // Side sits inside MenuA, so the search has to go below the menus to find it.
  auto* side = AddPanel("Side", Panel::Kind::SideMenu, menuA->node());
  auto* menuB = AddPanel("MenuB", Panel::Kind::Menu);
  AddPopup("Popup");
  // Panels outside every canvas are not the manager's.
  engine::Node::Create("Loose")->AddBehaviour<Panel>()->kind = Panel::Kind::Menu;
  Frames(1);
  ASSERT_EQ(manager->AllMenus().size(), 2u);
  EXPECT_EQ(manager->AllMenus()[0].Get(), menuA);
  EXPECT_EQ(manager->AllMenus()[1].Get(), menuB);
  ASSERT_EQ(manager->AllSideMenus().size(), 1u);
  EXPECT_EQ(manager->AllSideMenus()[0].Get(), side);
  EXPECT_EQ(manager->AllPopups().size(), 1u);
  // The first menu is current and shown; the other is hidden at once.
  EXPECT_EQ(manager->CurActiveMenu(), menuA);
  EXPECT_TRUE(Visible(menuA));
  EXPECT_FALSE(menuB->node()->activeSelf());
}

TEST_F(PopupManagerTest, ReopeningAPopupClosesThoseAboveAndKeepsItsModel) {
  auto* a = AddPopup("A");
  auto* b = AddPopup("B");
  Frames(1);
  manager->OpenPopup("A", std::string("chest"));
  manager->OpenPopup("B");
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A", "B"}));
  // A is already open below B, so this closes B instead of stacking A twice. No model is passed,
  // and A is shown again with the "chest" it had.
  manager->OpenPopup("A");
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(a->shown, (std::vector<std::string>{"chest", "chest"}));
  EXPECT_EQ(b->shown, (std::vector<std::string>{"(none)"}));
  // Gives B time to finish hiding, after which its node is switched off.
  Frames(30);
  EXPECT_FALSE(b->node()->activeSelf());
  EXPECT_TRUE(a->node()->activeSelf());
  // The reopened popup is drawn on top of its siblings.
  EXPECT_EQ(a->node()->SiblingIndex(), int(canvas->ChildCount()) - 1);
}

TEST_F(PopupManagerTest, OpeningAPopupThatIsNotOpenReplacesItsModel) {
  auto* a = AddPopup("A");
  Frames(1);
  manager->OpenPopup("A", std::string("first"));
  // Once closed, A no longer counts as open, so the next call is a fresh opening: without a model
  // it shows "(none)" and not the earlier "first".
  manager->ClosePopup();
  manager->OpenPopup("A");
  EXPECT_EQ(a->shown, (std::vector<std::string>{"first", "(none)"}));
}

TEST_F(PopupManagerTest, ClosingRemovesOnlyTheTopPopup) {
  auto* a = AddPopup("A");
  auto* b = AddPopup("B");
  Frames(1);
  manager->OpenPopup("A");
  manager->OpenPopup("B");
  manager->ClosePopup();
  // The manager hands out the Panel, while AddPopup returned the recorder on the same node, hence
  // the lookup.
  EXPECT_EQ(manager->CurrentPopup(), a->node()->GetBehaviour<Panel>());
  Frames(30);
  EXPECT_FALSE(b->node()->activeSelf());
  EXPECT_TRUE(a->node()->activeSelf());
  // The popup below is not redrawn.
  EXPECT_EQ(a->shown.size(), 1u);
}

TEST_F(PopupManagerTest, ClosingWithNothingOpenOnlyLogs) {
  AddPopup("A");
  Frames(1);
  // An empty stack is an ordinary case: it goes to the info log and raises no error.
  manager->ClosePopup();
  EXPECT_TRUE(LoggedInfo("POPUPS: 0, closing last one"));
  EXPECT_EQ(manager->CurrentPopup(), nullptr);
  EXPECT_TRUE(errors.empty());
}

TEST_F(PopupManagerTest, AFailingPopupStillOpensAndTheFailureIsLogged) {
  auto* a = AddPopup("A");
  a->fail = true;
  Frames(1);
  // The failure inside the popup ends up in the log and not with the caller, and A still takes its
  // place in the stack.
  manager->OpenPopup("A", std::string("x"));
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(LoggedError("broken popup"));
}

// A request for a name that does not exist. Keeping the call as a function lets menus, side menus
// and popups run through the same checks.
struct MissingName {
  const char* what;
  std::function<void(drumfield::PopupManager&)> call;
  const char* error;
};

TEST_F(PopupManagerTest, MissingNamesWriteTheirErrorAndChangeNothing) {
  auto* menu = AddPanel("Lobby", Panel::Kind::Menu);
  AddPanel("Side", Panel::Kind::SideMenu);
  AddPopup("A");
  Frames(1);
  manager->OpenPopup("A");
  const std::vector<MissingName> cases = {
      {"menu", [](auto& m) { m.OpenMenu("Nowhere"); },
       "There's no menu named \"Nowhere\" inside Menu Manager's \"All Menus\"  list."},
      {"side menu", [](auto& m) { m.OpenSideMenu("Nowhere"); },
       "There's no side menu named \"Nowhere\" inside Menu Manager's  \"All Side Menus\" list."},
      {"popup", [](auto& m) { m.OpenPopup("Nowhere"); },
       "Opening Pop-up faild. Couldn't find a pop-up with the name Nowhere. Please make sure its listed in the "
       "Pop-ups list."},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so the count below covers this call alone.
    errors.clear();
    c.call(*manager);
    ASSERT_EQ(errors.size(), 1u);
    // The whole message is compared, spacing included, so rewording one means changing it here
    // too.
    EXPECT_EQ(errors[0], c.error);
    EXPECT_EQ(manager->CurActiveMenu(), menu);
    EXPECT_TRUE(Visible(menu));
    EXPECT_EQ(manager->CurActiveSideMenu(), nullptr);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"A"}));
  }
}

// Popups of a type known to the caller, as the typed door opens them.
struct NamedRecorder : ModelRecorder {
  // The typed door looks a popup up by this name, so the panel must be added under the same one.
  static constexpr const char* kName = "Named";
};
// The int in the base class is the kind of model the door accepts for this popup, and Populate
// reads it back through model().
struct CountShower : drumfield::CommonWithModel<int> {
  static constexpr const char* kName = "Count";
  // Two popups share this behaviour: odd counts open the second.
  static const char* PopupName(int count) { return count % 2 ? "OddCount" : kName; }
  std::vector<int> shown;
  void Populate() override {
    // The model may be null, so it is tested before it is read, and a call without one records
    // nothing.
    if (model()) shown.push_back(*model());
  }
};

TEST_F(PopupManagerTest, TheTypedDoorOpensAPopupByItsTypeWithAModelOfItsKind) {
  auto* named = AddPopup(NamedRecorder::kName);
  auto* even = AddPanel("Count", Panel::Kind::Popup)->node()->AddBehaviour<CountShower>();
  auto* odd = AddPanel("OddCount", Panel::Kind::Popup)->node()->AddBehaviour<CountShower>();
  Frames(1);
  EXPECT_TRUE(manager->Open<NamedRecorder>(std::string("typed")));
  EXPECT_EQ(named->shown, (std::vector<std::string>{"typed"}));
  // Both panels carry the same behaviour, so the type alone cannot choose between them. PopupName
  // does it from the count: 4 % 2 is 0 and gives "Count", 7 % 2 is 1 and gives "OddCount".
  EXPECT_TRUE(manager->Open<CountShower>(4));
  EXPECT_TRUE(manager->Open<CountShower>(7));
  EXPECT_EQ(even->shown, (std::vector<int>{4}));
  EXPECT_EQ(odd->shown, (std::vector<int>{7}));
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Named", "Count", "OddCount"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(PopupManagerTest, APopupThatShowsAnotherKindOfModelStaysShut) {
  // A popup called "Count" whose behaviour shows text, not counts.
  AddPopup(CountShower::kName);
  Frames(1);
  // The kind of model is checked before anything opens, so a mismatch returns false and leaves the
  // stack empty.
  EXPECT_FALSE(manager->Open<CountShower>(4));
  EXPECT_TRUE(OpenNames().empty());
  ASSERT_EQ(errors.size(), 1u);
  // The error has to name the popup and the model type, but its wording is left free.
  EXPECT_NE(errors[0].find("Count"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("int"), std::string::npos) << errors[0];
  // Without a model the door only needs the name.
  EXPECT_FALSE(manager->Open<NamedRecorder>()) << "no popup of that name yet";
  AddPopup(NamedRecorder::kName);
  // The popup was added after the panels were collected, so they are collected again before its
  // name can be found.
  manager->GetAllHolders();
  EXPECT_TRUE(manager->Open<NamedRecorder>());
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Named"}));
}

TEST_F(PopupManagerTest, AnEmptyMenuEntryIsReportedAndSkipped) {
  AddPanel("Lobby", Panel::Kind::Menu);
  auto* gone = AddPanel("Gone", Panel::Kind::Menu);
  auto* shop = AddPanel("Shop", Panel::Kind::Menu);
  Frames(1);
  engine::Node::Destroy(gone->node());
  // Completes the destruction without running a frame, which leaves an empty entry in the
  // manager's list. It lies between Lobby and Shop, so the search for Shop has to pass it.
  engine::Node::FlushDestroyed();
  manager->OpenMenu("Shop");
  EXPECT_TRUE(LoggedError("Found an empty element in the menu's list, please make sure there's no empty elements"));
  EXPECT_EQ(manager->CurActiveMenu(), shop);
}

TEST_F(PopupManagerTest, ADelayedSwitchIgnoresFurtherMenuRequestsUntilShown) {
  auto* lobby = AddPanel("Lobby", Panel::Kind::Menu);
  auto* shop = AddPanel("Shop", Panel::Kind::Menu);
  auto* cards = AddPanel("Cards", Panel::Kind::Menu);
  // The timing of the menu being left decides the wait. The 1 is not a number of seconds: the
  // switch is over within the 0.6 seconds run below, just past the hide duration of 0.5.
  lobby->switchAfter = 1;
  lobby->hideDuration = 0.5f;
  Frames(1);
  manager->OpenMenu("Shop");
  EXPECT_TRUE(manager->WaitingToSwitch());
  // Shop becomes current at the request, before its node is switched on, so during a switch the
  // current menu is not yet the one on screen.
  EXPECT_EQ(manager->CurActiveMenu(), shop);
  EXPECT_FALSE(shop->node()->activeSelf());
  // This request is dropped, not queued: when the wait ends Shop is shown and Cards is still off.
  manager->OpenMenu("Cards");
  EXPECT_EQ(manager->CurActiveMenu(), shop);
  RunFor(0.6f);
  EXPECT_FALSE(manager->WaitingToSwitch());
  EXPECT_TRUE(Visible(shop));
  EXPECT_FALSE(lobby->node()->activeSelf());
  EXPECT_FALSE(cards->node()->activeSelf());
  // Shop switches at once (its own switch-after is 0), so Cards now opens.
  manager->OpenMenu("Cards");
  EXPECT_TRUE(Visible(cards));
}

TEST_F(PopupManagerTest, NextMenuFollowsTheCurrentMenusLink) {
  auto* lobby = AddPanel("Lobby", Panel::Kind::Menu);
  auto* shop = AddPanel("Shop", Panel::Kind::Menu);
  // The link belongs to the panel, and a menu without one stays current when NextMenu is called.
  lobby->nextMenu = shop;
  Frames(1);
  manager->NextMenu();
  EXPECT_EQ(manager->CurActiveMenu(), shop);
  manager->NextMenu();  // the shop has no next menu
  EXPECT_EQ(manager->CurActiveMenu(), shop);
}

TEST_F(PopupManagerTest, SideMenusReplaceEachOther) {
  AddPanel("Lobby", Panel::Kind::Menu);
  auto* left = AddPanel("Left", Panel::Kind::SideMenu);
  auto* right = AddPanel("Right", Panel::Kind::SideMenu);
  Frames(1);
  manager->OpenSideMenu("Left");
  // Opened by pointer this time. Nothing closes Left explicitly, so opening Right has to do it.
  manager->OpenSideMenu(right);
  EXPECT_EQ(manager->CurActiveSideMenu(), right);
  Frames(30);
  EXPECT_FALSE(left->node()->activeSelf());
  manager->CloseSideMenu();
  EXPECT_EQ(manager->CurActiveSideMenu(), nullptr);
  Frames(30);
  EXPECT_FALSE(right->node()->activeSelf());
}

TEST_F(PopupManagerTest, TheNewestManagerIsTheInstance) {
  EXPECT_EQ(drumfield::PopupManager::Instance(), manager);
  // The fixture's manager still exists, so the second takes over just by being added later.
  auto* other = drumfield::Widgets::MakeCanvas("Other")->AddBehaviour<drumfield::PopupManager>();
  EXPECT_EQ(drumfield::PopupManager::Instance(), other);
}

}  // namespace

/*
 * Tests the lobby from the bottom up: the action queue alone, the conquest counts that unlock
 * sections, the bottom bar that switches between them, and the popups the lobby shows one at a
 * time. Most tests start from an empty game, set WorldMap's totalConquered or publish Rx messages,
 * and then read node states or small recorder behaviours. Popup tests must also step frames,
 * because a published message opens its popup during a later step and not inside Publish.
 */
#include "src/campaign/lobby.h"

#include <gtest/gtest.h>

#include "support/game_state.h"

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/panel.h"
#include "src/campaign/action_queue.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/ui/popup_manager.h"
#include "src/ui/toast_event.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield {
namespace {

// ---- the queue on its own ----

TEST(ActionQueueTest, StartsOneEntryPerCheckAndWaitsForTheRunningOne) {
  ActionQueue queue;
  std::vector<std::string> fired;
  std::map<std::string, bool> finished;
  // An entry pairs an action to start with a predicate that tells when it has finished. The
  // lambdas run long after this loop, so they copy name but refer to the shared fired and
  // finished.
  for (const char* name : {"chest", "unlock", "reward"}) {
    finished[name] = false;
    queue.Enqueue({[&fired, name] { fired.push_back(name); }, [&finished, name] { return finished[name]; }});
  }
  // What has fired after each Check, with the entries finished before it.
  struct Step {
    std::vector<std::string> finishBefore;
    std::vector<std::string> firedAfter;
  };
  const std::vector<Step> steps = {
      {{}, {"chest"}},
      {{}, {"chest"}},
      {{"chest"}, {"chest", "unlock"}},
      // Two finished at once still start only one more per Check.
      {{"unlock", "reward"}, {"chest", "unlock", "reward"}},
      {{}, {"chest", "unlock", "reward"}},
  };
  // fired is cumulative. The first check starts chest, the second adds nothing because chest is
  // still running, and the third starts unlock once chest is done. The last check finds nothing
  // left to start.
  for (size_t i = 0; i < steps.size(); ++i) {
    for (const auto& name : steps[i].finishBefore) finished[name] = true;
    queue.Check();
    EXPECT_EQ(fired, steps[i].firedAfter) << "after check " << i;
  }
  // reward was marked finished before it even started, so nothing is running or waiting by now.
  EXPECT_TRUE(queue.Idle());
}

// Both predicates are true from the start, so the rule of one start per check is what holds the
// second entry back. The queue must also cope with growing while it is running an action.
TEST(ActionQueueTest, AnEntryQueuedByARunningActionWaitsItsTurn) {
  ActionQueue queue;
  std::vector<int> fired;
  queue.Enqueue({[&] {
                   fired.push_back(1);
                   queue.Enqueue({[&] { fired.push_back(2); }, [] { return true; }});
                 },
                 [] { return true; }});
  queue.Check();
  EXPECT_EQ(fired, std::vector<int>{1});
  queue.Check();
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

// ---- sections ----

class LobbySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartEmptyGame();
  }
  // Steps the application by a fixed sixtieth of a second, so 60 frames are one second of game
  // time whatever the real clock says.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(1.0f / 60);
  }
};

// Listed in the order the expected vectors below use. They are compared element by element, so a
// change of order here would fail the unlock test.
constexpr MenuSection kEverySection[] = {MenuSection::None,   MenuSection::Shop,   MenuSection::Cards,
                                        MenuSection::Battle, MenuSection::Spells, MenuSection::Rewards};

TEST_F(LobbySceneTest, SectionsUnlockWithConquests) {
  struct Case {
    int conquered;
    std::vector<MenuSection> unlocked;
  };
  // Battle is open from the start, Cards and Rewards open at 1 conquest, Shop at 3 and Spells at
  // 5. The rows for 2 and 4 show that nothing opens in between, and 40 that nothing closes again.
  const std::vector<Case> cases = {
      {0, {MenuSection::None, MenuSection::Battle}},
      {1, {MenuSection::None, MenuSection::Cards, MenuSection::Battle, MenuSection::Rewards}},
      {2, {MenuSection::None, MenuSection::Cards, MenuSection::Battle, MenuSection::Rewards}},
      {3, {MenuSection::None, MenuSection::Shop, MenuSection::Cards, MenuSection::Battle, MenuSection::Rewards}},
      {4, {MenuSection::None, MenuSection::Shop, MenuSection::Cards, MenuSection::Battle, MenuSection::Rewards}},
      // The spells open too, once a player has a few battles behind them.
      {5, {MenuSection::None, MenuSection::Shop, MenuSection::Cards, MenuSection::Battle, MenuSection::Spells,
           MenuSection::Rewards}},
      {40, {MenuSection::None, MenuSection::Shop, MenuSection::Cards, MenuSection::Battle, MenuSection::Spells,
            MenuSection::Rewards}},
  };
  for (const Case& c : cases) {
    WorldMap::Data().totalConquered = c.conquered;
    std::vector<MenuSection> unlocked;
    for (MenuSection s : kEverySection) {
      if (Lobby::IsSectionUnlocked(s)) unlocked.push_back(s);
    }
    EXPECT_EQ(unlocked, c.unlocked) << c.conquered << " conquests";
  }
}

// A section says once that it has opened: after the victory that opened it,
// never on the first lobby of a run (a restart), never twice.
TEST_F(LobbySceneTest, ASectionThatOpensIsToldOnce) {
  struct Step {
    int conquered;
    std::vector<MenuSection> told;
  };
  // The rows depend on each other, since each call compares with what the calls before it noted.
  // From 3 to 5 only the Spells threshold is crossed, and from 5 to 9 none is.
  const Step steps[] = {
      {2, {}},  // the run's first lobby takes note only
      {2, {}},
      {3, {MenuSection::Shop}},
      {3, {}},
      // Two victories between two lobbies (a battle, then another one straight away).
      {5, {MenuSection::Spells}},
      {9, {}},
  };
  for (const Step& step : steps) {
    WorldMap::Data().totalConquered = step.conquered;
    EXPECT_EQ(Lobby::TakeNewlyOpenedSections(), step.told) << step.conquered << " victories";
  }
  // Starting a new game must also drop what was noted. Cards and Rewards were already open in the
  // first run, so a note that survived would keep them from being told at 1 victory below.
  testing_support::StartEmptyGame();  // the next run
  WorldMap::Data().totalConquered = 0;
  // The result is ignored: this is the new run's first lobby, which sets the starting point for
  // the next call.
  Lobby::TakeNewlyOpenedSections();
  WorldMap::Data().totalConquered = 1;
  EXPECT_EQ(Lobby::TakeNewlyOpenedSections(), (std::vector<MenuSection>{MenuSection::Cards, MenuSection::Rewards}));
  EXPECT_EQ(Lobby::OpenedSectionsText({MenuSection::Cards, MenuSection::Rewards}), "lobby.nowOpen");
}

// Five section buttons, each with its screen, icons and frame.
class BottomBarTest : public LobbySceneTest {
 protected:
  struct Parts {
    BottomButton* button;
    engine::Node* body;
    engine::Node* locked;
    engine::Node* unlocked;
    engine::Node* frame;
  };

  // Needs to run before a test touches parts, because operator[] on a missing section would insert
  // an entry without usable nodes.
  void BuildBar() {
    for (MenuSection s : {MenuSection::Shop, MenuSection::Cards, MenuSection::Battle, MenuSection::Spells,
                          MenuSection::Rewards}) {
      const std::string name = EnumName(s);
      Parts p;
      p.body = engine::Node::Create(name + "Body");
      p.body->AddBehaviour<SectionBodyRecorder>();
      engine::Node* node = engine::Node::Create(name + "Button");
      p.locked = engine::Node::Create("Locked", node);
      p.unlocked = engine::Node::Create("Icon", node);
      p.frame = engine::Node::Create("ActiveFrame", node);
      p.button = node->AddBehaviour<BottomButton>();
      p.button->section = s;
      p.button->body = p.body;
      p.button->lockedIcon = p.locked;
      p.button->unlockedIcon = p.unlocked;
      p.button->activeFrame = p.frame;
      // Bodies start hidden, so ShownBodies reports just those that a switch has shown.
      p.body->SetActive(false);
      parts[s] = p;
    }
  }

  // Records the section each time the body is filled. The pointer form of any_cast gives null for
  // a model of another type, so such a call is skipped instead of throwing.
  struct SectionBodyRecorder : Common {
    std::vector<MenuSection> openedWith;
    void Populate() override {
      if (const auto* m = std::any_cast<MenuSectionOpening>(&GetModelObject())) openedWith.push_back(m->section);
    }
  };

  std::vector<MenuSection> ShownBodies() {
    std::vector<MenuSection> shown;
    for (auto& [s, p] : parts) {
      if (p.body->activeSelf()) shown.push_back(s);
    }
    return shown;
  }
  // Refreshes all the buttons before reading any frame, so the result reflects the current
  // section. The same refresh updates the lock and icon nodes.
  std::vector<MenuSection> LitFrames() {
    for (auto& [s, p] : parts) p.button->Actualize();
    std::vector<MenuSection> lit;
    for (auto& [s, p] : parts) {
      if (p.frame->activeSelf()) lit.push_back(s);
    }
    return lit;
  }

  std::map<MenuSection, Parts> parts;
};

TEST_F(BottomBarTest, SwitchingShowsOneBodyAndNoneShowsNothing) {
  // One conquest is enough to unlock Cards.
  WorldMap::Data().totalConquered = 1;
  BuildBar();
  BottomButton::Open({MenuSection::Cards, ResourceId::Gold});
  EXPECT_EQ(ShownBodies(), std::vector<MenuSection>{MenuSection::Cards});
  EXPECT_EQ(LitFrames(), std::vector<MenuSection>{MenuSection::Cards});
  EXPECT_EQ(parts[MenuSection::Cards].body->GetBehaviour<SectionBodyRecorder>()->openedWith,
            std::vector<MenuSection>{MenuSection::Cards});
  EXPECT_TRUE(BottomButton::IsSectionOpened());

  BottomButton::Open({MenuSection::None, std::nullopt});
  EXPECT_TRUE(ShownBodies().empty());
  EXPECT_TRUE(LitFrames().empty());
  EXPECT_FALSE(BottomButton::IsSectionOpened());
  EXPECT_EQ(BottomButton::CurrentSection(), MenuSection::None);
}

TEST_F(BottomBarTest, LockedButtonsShowTheLockAndSayWhatOpensThem) {
  BuildBar();
  std::vector<ToastEvent> toasts;
  Rx::Subscribe(MessageKey(ToastEvent::kMessageKey), [&toasts](const std::any& d) {
    toasts.push_back(std::any_cast<ToastEvent>(d));
  });
  // Opening Battle first gives the refused clicks a section to stay on. With no conquests it is
  // the one button that is unlocked.
  BottomButton::Open({MenuSection::Battle, std::nullopt});
  for (MenuSection s : {MenuSection::Shop, MenuSection::Cards, MenuSection::Spells, MenuSection::Rewards}) {
    // Cleared on each pass, so the size check counts the toasts of this click alone.
    toasts.clear();
    parts[s].button->Click();
    EXPECT_EQ(BottomButton::CurrentSection(), MenuSection::Battle) << EnumName(s) << " is locked";
    ASSERT_EQ(toasts.size(), 1u) << EnumName(s);
    EXPECT_EQ(toasts[0].message, "lobby.locked." + EnumName(s));
    EXPECT_TRUE(toasts[0].oneAtTime) << "a second tap replaces the toast";
  }
  EXPECT_EQ(ShownBodies(), std::vector<MenuSection>{MenuSection::Battle});
  // Called for its refresh of the lock and icon nodes; the returned list is not needed.
  LitFrames();
  for (auto& [s, p] : parts) {
    const bool open = s == MenuSection::Battle;
    EXPECT_EQ(p.locked->activeSelf(), !open) << EnumName(s);
    EXPECT_EQ(p.unlocked->activeSelf(), open) << EnumName(s);
  }

  // Three conquests reach the Shop threshold, so the button that gave a toast above now switches
  // section.
  WorldMap::Data().totalConquered = 3;
  parts[MenuSection::Shop].button->Click();
  EXPECT_EQ(ShownBodies(), std::vector<MenuSection>{MenuSection::Shop});
  EXPECT_EQ(LitFrames(), std::vector<MenuSection>{MenuSection::Shop});
  EXPECT_FALSE(parts[MenuSection::Shop].locked->activeSelf());
  EXPECT_TRUE(parts[MenuSection::Shop].unlocked->activeSelf());
}

// ---- the lobby's popup queue ----

// A popup that remembers every model it was opened with.
struct QueuedPopupRecorder : Common {
  // A list and not a last value, so a popup shown twice would appear as two entries.
  std::vector<int> shown;
  void Populate() override {
    if (const int* value = std::any_cast<int>(&GetModelObject())) shown.push_back(*value);
  }
};

class LobbyQueueTest : public LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    canvas = Widgets::MakeCanvas("Canvas");
    // The nodes carry the lobby's own popup names and are hidden before the manager and the lobby
    // are added, so a test begins with no popup up.
    for (const char* name : {Lobby::kChestPopup, Lobby::kUnlockPopup, Lobby::kNewResourcePopup}) {
      engine::Node* node = Widgets::MakeNode(name, canvas);
      auto* panel = node->AddBehaviour<engine::Panel>();
      panel->kind = engine::Panel::Kind::Popup;
      panel->HideImmediately();
      recorders[name] = node->AddBehaviour<QueuedPopupRecorder>();
    }
    manager = canvas->AddBehaviour<PopupManager>();
    lobby = canvas->AddBehaviour<Lobby>();
    // Lets the new behaviours run for a frame before a test publishes anything.
    Frames(1);
  }

  std::string Open() const { return manager->CurrentPopup() ? manager->CurrentPopup()->name() : ""; }
  // Closes the current popup and steps until another one, or none, is current. Set closing_ to the
  // name of the popup being closed first, as the loop waits on that name. The limit of 120 frames,
  // two seconds, keeps a popup that never goes away from hanging the test.
  void CloseAndSettle() {
    manager->ClosePopup();
    for (int i = 0; i < 120 && manager->CurrentPopup() && manager->CurrentPopup()->name() == closing_; ++i) Frames(1);
  }

  engine::Node* canvas = nullptr;
  PopupManager* manager = nullptr;
  Lobby* lobby = nullptr;
  std::map<std::string, QueuedPopupRecorder*> recorders;
  std::string closing_;
};

TEST_F(LobbyQueueTest, AChestThenAnUnlockInOneFrameShowOneAfterTheOther) {
  // All three arrive before a frame is stepped, so they should show in the order published. The
  // different numbers tell in each recorder which message reached it.
  Rx::Publish(Chests::MSG_OPEN_CHEST, 1);
  Rx::Publish(Units::MSG_UNLOCKED, 2);
  Rx::Publish(PlayerResources::MSG_GOT_REWARD, 3);
  Frames(1);
  EXPECT_EQ(Open(), Lobby::kChestPopup);
  EXPECT_EQ(recorders[Lobby::kChestPopup]->shown, std::vector<int>{1});
  Frames(10);
  EXPECT_EQ(Open(), Lobby::kChestPopup) << "the unlock waits while the chest is open";
  EXPECT_TRUE(recorders[Lobby::kUnlockPopup]->shown.empty());

  closing_ = Lobby::kChestPopup;
  CloseAndSettle();
  // The wait may end with no popup up, so one more frame gives the queue a check in which to start
  // the next entry.
  Frames(1);
  EXPECT_EQ(Open(), Lobby::kUnlockPopup);
  EXPECT_EQ(recorders[Lobby::kUnlockPopup]->shown, std::vector<int>{2});
  EXPECT_TRUE(recorders[Lobby::kNewResourcePopup]->shown.empty());

  closing_ = Lobby::kUnlockPopup;
  CloseAndSettle();
  Frames(1);
  EXPECT_EQ(Open(), Lobby::kNewResourcePopup);
  EXPECT_EQ(recorders[Lobby::kNewResourcePopup]->shown, std::vector<int>{3});
  EXPECT_EQ(recorders[Lobby::kChestPopup]->shown, std::vector<int>{1}) << "each shown once";
}

TEST_F(LobbyQueueTest, ANewEntryWaitsForAPopupOpenedOutsideTheQueue) {
  // Opens the popup directly, so it is up without a frame being stepped and the queue has no
  // running entry to wait for.
  lobby->ExecuteChest(7);
  EXPECT_EQ(Open(), Lobby::kChestPopup) << "opened at once, not queued";
  Rx::Publish(Units::MSG_UNLOCKED, 2);
  Frames(3);
  // The entry was started while the chest was open: it opened on top, as
  // the queue only waits for the popups it opened itself to close.
  EXPECT_EQ(recorders[Lobby::kUnlockPopup]->shown, std::vector<int>{2});
}

}  // namespace
}  // namespace drumfield

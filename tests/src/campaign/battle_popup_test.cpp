#include "src/campaign/battle_popup.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/ui/panel.h"
#include "src/campaign/battle_reward.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

// The lobby's chest popup, counting the chests it was opened with.
struct ChestPopupRecorder : Common {
  int shown = 0;
  void Populate() override {
    // The pointer form of any_cast gives null for another type, so an opening without a
    // ChestConfig is not counted and does not throw.
    if (std::any_cast<ChestConfig>(&GetModelObject())) ++shown;
  }
};

// The battle offer of one cell on a started game with the modules it reads.
class BattlePopupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    testing_support::UseGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Rx>(),
                         ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<Units>(),
                         ModuleFactory::Of<WorldMap>(), ModuleFactory::Of<Chests>()});
    EngineTest::SetUp();
    // The process id and the test's name make the folder unique, so test runs in parallel do not
    // share a saved profile.
    folder_ = std::filesystem::temp_directory_path() /
              ("drumfield-offer-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    // Set before Game::Init, so that what the modules load or save while starting stays inside the
    // test's folder.
    engine::Application::SetPersistentDataPath(folder_);
    Game::Init();
    canvas = Widgets::MakeCanvas("Canvas");
    BattlePopup::Build(canvas);
    engine::Node* chestNode = Widgets::MakeNode(Lobby::kChestPopup, canvas);
    auto* panel = chestNode->AddBehaviour<engine::Panel>();
    panel->kind = engine::Panel::Kind::Popup;
    panel->HideImmediately();
    chestPopup = chestNode->AddBehaviour<ChestPopupRecorder>();
    manager = canvas->AddBehaviour<PopupManager>();
    engine::Node* cellNode = engine::Node::Create("Cell");
    cell = cellNode->AddBehaviour<WorldCell>();
    cell->energyCost = 1;
    // Unit, level, count: one line of two level 1 goblins.
    cell->enemies = {{ResourceId::Goblin, 1, 2}};
    cell->rewards = {{ResourceId::Gold, 50}};
    Frames(1);
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  // The balance is set before the popup opens, because the choice between the two battle buttons
  // depends on it. The current popup is used without a null check, so the opening has to succeed.
  BattlePopup& Open(double energy) {
    PlayerResources::Data()[ResourceId::Energy] = energy;
    manager->OpenPopup(BattlePopup::kName, engine::Weak<WorldCell>(cell));
    Frames(1);
    return *manager->CurrentPopup()->node()->GetBehaviour<BattlePopup>();
  }
  static double Energy() { return PlayerResources::Data()[ResourceId::Energy]; }

  std::filesystem::path folder_;
  engine::Node* canvas = nullptr;
  PopupManager* manager = nullptr;
  ChestPopupRecorder* chestPopup = nullptr;
  WorldCell* cell = nullptr;
};

// StartBattle is called directly although its button is hidden: the method has to compare the
// balance of 0 with the cost of 1 itself and not rely on the button.
TEST_F(BattlePopupTest, WithoutEnoughEnergyOnlyTheDisabledButtonShowsAndNothingIsSpent) {
  BattlePopup& popup = Open(0);
  EXPECT_FALSE(popup.battleButton->activeSelf());
  EXPECT_TRUE(popup.cantBattleButton->activeSelf());
  popup.CantStartBattle();
  popup.StartBattle();
  EXPECT_EQ(Energy(), 0);
  EXPECT_FALSE(popup.started);
}

TEST_F(BattlePopupTest, ListsTheDeckTheEnemiesAndTheReward) {
  BattlePopup& popup = Open(5);
  UnitsData& cards = Units::Data();
  EXPECT_EQ(popup.yourDeck->children().size(), cards.deck.size() + cards.spellDeck.size());
  // One entry per enemy line, not per unit: the two goblins share a single entry.
  EXPECT_EQ(popup.enemyDeck->children().size(), 1u);
  EXPECT_EQ(popup.reward->children().size(), 1u);
  EXPECT_TRUE(popup.battleButton->activeSelf());
  EXPECT_FALSE(popup.cantBattleButton->activeSelf());
}

TEST_F(BattlePopupTest, TheDeckButtonShowsOnceTheCardsSectionIsUnlocked) {
  WorldMap::Data().totalConquered = 0;
  EXPECT_FALSE(Open(5).manageDeckButton->activeSelf());
  manager->ClosePopup();
  // Gives the closing popup time to finish, so the second opening is filled in afresh with the new
  // conquest count.
  Frames(30);
  WorldMap::Data().totalConquered = 1;
  EXPECT_TRUE(Open(5).manageDeckButton->activeSelf());
}

// The first start pays 1 of 5 energy and leaves 4; the second finds `started` set and pays
// nothing. Opening again clears the flag. The balance then drops from 1 to 0 while the popup is
// open, so the price has to be checked at the moment of starting, not just when the buttons were
// chosen.
TEST_F(BattlePopupTest, ADoubleTapStartsOnceAndAPriceNoLongerMetStartsNothing) {
  BattlePopup& popup = Open(5);
  popup.StartBattle();
  popup.StartBattle();
  EXPECT_EQ(Energy(), 4);

  BattlePopup& again = Open(1);
  EXPECT_FALSE(again.started) << "a new opening may start again";
  PlayerResources::Data()[ResourceId::Energy] = 0;
  again.StartBattle();
  EXPECT_EQ(Energy(), 0);
  EXPECT_FALSE(again.started);
}

TEST_F(BattlePopupTest, AChestInABattleRewardIsOpenedAndReachesTheLobbysChestPopup) {
  PlayerResources::Data()[ResourceId::SmallChest] = 0;
  BattleReward::Credit({{ResourceId::Gold, 5}, {ResourceId::SmallChest, 2}});
  EXPECT_EQ(PlayerResources::Data()[ResourceId::SmallChest], 0) << "a chest is no balance";
  // A lower bound, as the gold balance is not reset first.
  EXPECT_GE(PlayerResources::Data()[ResourceId::Gold], 5);

  EXPECT_EQ(chestPopup->shown, 0) << "no lobby yet";
  canvas->AddBehaviour<Lobby>();
  Frames(2);
  EXPECT_EQ(chestPopup->shown, 1) << "the first chest shows; the second waits for it to close";
  // Both chests left the waiting list when the lobby took them, even though one of them has not
  // been shown yet.
  EXPECT_TRUE(BattleReward::TakeChestsToShow().empty()) << "handed over once";
}

}  // namespace
}  // namespace drumfield

/*
 * These tests drive the real lobby and battle scenes and compare what their screens show with the
 * game's data. A lobby test writes card levels, balances or decks straight into the live module
 * data, opens a section or popup, lets frames run, and then reads nodes, texts and the same data
 * back. The state is written before the screen is opened, or Populate is called after, so that the
 * widgets are built from it. Two table-driven tests, one for each scene, open every popup that the
 * popup manager lists and watch the error log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "src/battle_ui/object_slider.h"
#include "src/battle_ui/object_slider_entry.h"
#include "src/campaign/battle_finish.h"
#include "src/campaign/bottom_button.h"
#include "src/campaign/lobby.h"
#include "src/campaign/world_cell.h"
#include "src/campaign/world_map.h"
#include "src/cards/hero_info_popup.h"
#include "src/cards/hero_popup.h"
#include "src/cards/hero_thumb.h"
#include "src/cards/heroes_menu.h"
#include "src/cards/replace_popup.h"
#include "src/cards/spells_menu.h"
#include "src/cards/stat_thumb.h"
#include "src/cards/units.h"
#include "src/cards/unlock_popup.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/shop.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/localization.h"
#include "src/scenes/game_scenes.h"
#include "src/scenes/lobby_scene.h"
#include "src/ui/confirm_popup.h"
#include "src/ui/popup_manager.h"
#include "src/scenes/gameplay_scene_fixture.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

using R = ResourceId;

// A node asked to be destroyed can still hang under its parent for a while. Skipping such nodes
// keeps a list that has just been rebuilt from showing its old and new rows together. A null node
// gives an empty result, and the pointers stay owned by the parent.
std::vector<engine::Node*> LiveChildren(engine::Node* node) {
  std::vector<engine::Node*> out;
  if (!node) return out;
  for (const auto& child : node->children()) {
    if (!child->IsDestroyRequested()) out.push_back(child.get());
  }
  return out;
}

// The real lobby scene on a fresh profile, with the modules its screens read.
class CardScreensTest : public testing_support::EngineTest {
 protected:
  // The order matters: the data path points at the temporary folder before the modules are
  // created, and the modules exist before the lobby is loaded, since its screens read them.
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test name keep test runs that go on side by side out of each other's
    // files.
    folder_ = std::filesystem::temp_directory_path() /
              ("drumfield-cards-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run that ended early would bring in an old profile.
    std::filesystem::remove_all(folder_);
    engine::Application::SetPersistentDataPath(folder_);
    testing_support::ResetGameState();
    RegisterGameScenes();
    // Other suites put a stand-in under the lobby's name.
    engine::SceneManager::Register("Scenes/lobby", BuildLobbyScene);
    Game::ResetForTests({ModuleFactory::Of<AssetDB>(), ModuleFactory::Of<LocalConfig>(),
                         ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Localization>(),
                         ModuleFactory::Of<Rx>(), ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<Units>(),
                         ModuleFactory::Of<WorldMap>(), ModuleFactory::Of<Chests>(), ModuleFactory::Of<Sound>()});
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use manager
    // without checking it for null.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("lobby"));
    Frames(3);
    manager = PopupManager::Instance();
    ASSERT_NE(manager, nullptr);
    WorldMap::Data().totalConquered = 1;
  }
  void TearDown() override {
    // The units config outlives a single test, so a deck size changed by one test would carry over
    // to the next.
    UnitsConfigInUse().maxDeckSize = UnitsConfig::kDefaultMaxDeckSize;
    // The scene goes down while the modules its screens use still exist. The folder is deleted
    // last, once nothing is left that might use it.
    engine::SceneManager::Shutdown();
    Game::ResetForTests({});
    testing_support::ResetGameState();
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  // Both accessors return references to live data: a write through them is seen by the game at
  // once, and a later read shows what the game changed.
  static UnitsData& Cards() { return Units::Data(); }
  static PlayerResourcesData& Balances() { return PlayerResources::Data(); }

  // Goes through the same section switch as the bottom bar and gives it one frame before looking
  // the section up by name. Returns null when the section is not there, which callers assert
  // against.
  HeroesMenu* OpenCards() {
    BottomButton::Open({MenuSection::Cards, std::nullopt});
    Frames(1);
    engine::Node* body = engine::Node::FindAnywhere("CardsSection");
    return body ? body->GetBehaviour<HeroesMenu>() : nullptr;
  }
  SpellsMenu* OpenSpells() {
    BottomButton::Open({MenuSection::Spells, std::nullopt});
    Frames(1);
    engine::Node* body = engine::Node::FindAnywhere("SpellsSection");
    return body ? body->GetBehaviour<SpellsMenu>() : nullptr;
  }
  // Returns the behaviour of the popup on top after one frame, or null when none is open or the
  // top one has no T. The name, the model's type and T must belong together, as nothing here
  // checks them against each other.
  template <class T>
  T* Open(const std::string& name, const std::any& model) {
    manager->OpenPopup(name, model);
    Frames(1);
    engine::Panel* top = manager->CurrentPopup();
    return top ? top->node()->GetBehaviour<T>() : nullptr;
  }
  // The card popup of `card` at `level`, with `gold` and `copies` of the card to pay with.
  HeroPopup* OpenCardWith(R card, int level, double gold, double copies) {
    // Level and balances are set, not added to, and set before the popup opens so that its first
    // layout already shows them.
    Cards().levels[card] = level;
    Balances()[R::Gold] = gold;
    Balances()[card] = copies;
    return Open<HeroPopup>(HeroPopup::kName, card);
  }
  // An empty name stands for no open popup, so a comparison fails with a readable message instead
  // of reading through null.
  std::string TopPopup() const {
    engine::Panel* top = manager->CurrentPopup();
    return top ? top->name() : "";
  }

  // A list as its groups: the cards under each heading, and whether the heading shows.
  struct Group {
    bool headingShown = false;
    std::vector<R> cards;
  };
  // Headings and cards are siblings in one flat list, so a child without a HeroThumb starts a new
  // group and the thumbs after it belong to that group. Shown heading, two cards, hidden heading
  // gives two groups: {true, 2 cards} and {false, none}. Hidden headings still count, which keeps
  // the group indexes fixed.
  static std::vector<Group> Groups(engine::Node* list) {
    std::vector<Group> groups;
    for (engine::Node* child : LiveChildren(list)) {
      if (auto* thumb = child->GetBehaviour<HeroThumb>()) {
        // Cards ahead of any heading get a group of their own, with headingShown left false.
        if (groups.empty()) groups.emplace_back();
        groups.back().cards.push_back(*thumb->model());
      } else {
        groups.push_back({child->activeSelf(), {}});
      }
    }
    return groups;
  }
  // Returns the first match, or null when the card is not listed. The pointer is good only until
  // the list is rebuilt.
  static HeroThumb* ThumbOf(engine::Node* list, R id) {
    for (engine::Node* child : LiveChildren(list)) {
      auto* thumb = child->GetBehaviour<HeroThumb>();
      if (thumb && *thumb->model() == id) return thumb;
    }
    return nullptr;
  }

  std::filesystem::path folder_;
  PopupManager* manager = nullptr;
};

TEST_F(CardScreensTest, CardsLandInTheirGroupWithTheSignTheirCopiesEarn) {
  struct Case {
    const char* what;
    R card;
    int level;
    double copies;
    size_t group;  // 0 owned, 1 waiting to be summoned
    bool summonSign;
    bool upgradeSign;
  };
  // The cases sit on both sides of the price in copies: 6 against 5 for Paladin's summon, 8
  // against 7 for Archer's first upgrade.
  const Case cases[] = {
      {"a level-0 card with enough copies", R::Paladin, 0, 6, 1, true, false},
      {"a level-0 card short of copies", R::Paladin, 0, 5, 1, false, false},
      {"an owned card with enough copies", R::Archer, 1, 8, 0, false, true},
      {"an owned card short of copies", R::Archer, 1, 7, 0, false, false},
  };
  for (const Case& c : cases) {
    Cards().levels[c.card] = c.level;
    Balances()[c.card] = c.copies;
    HeroesMenu* menu = OpenCards();
    ASSERT_NE(menu, nullptr);
    // The section may still be open from the case before, so the list is rebuilt explicitly to
    // take in the level and copies just written.
    menu->Populate();
    const auto groups = Groups(menu->heroList.Get());
    // Must stop the test on failure, since groups is indexed right after.
    ASSERT_EQ(groups.size(), 3u) << c.what;
    const auto& listed = groups[c.group].cards;
    EXPECT_NE(std::find(listed.begin(), listed.end(), c.card), listed.end()) << c.what;
    HeroThumb* thumb = ThumbOf(menu->heroList.Get(), c.card);
    ASSERT_NE(thumb, nullptr) << c.what;
    EXPECT_EQ(thumb->summonSign->activeSelf(), c.summonSign) << c.what;
    EXPECT_EQ(thumb->upgradeSign->activeSelf(), c.upgradeSign) << c.what;
    // The lock depends on the level alone: a card with enough copies to be summoned is still
    // locked.
    EXPECT_EQ(thumb->lockBlock->activeSelf(), c.level == 0) << c.what;
  }
}

TEST_F(CardScreensTest, AnEmptyGroupHidesItsHeadingOnTheCardsScreenButNotOnTheSpellsScreen) {
  // Owning every player spell empties the groups after the first one.
  for (R spell : UnitsConfigInUse().playerSpells) Cards().levels[spell] = 1;
  HeroesMenu* cards = OpenCards();
  ASSERT_NE(cards, nullptr);
  const auto spellGroups = Groups(cards->spellList.Get());
  ASSERT_EQ(spellGroups.size(), 3u);
  EXPECT_TRUE(spellGroups[0].headingShown);
  EXPECT_EQ(spellGroups[0].cards.size(), UnitsConfigInUse().playerSpells.size());
  // The headings are switched off, not removed, which is why there are still three groups to
  // index.
  EXPECT_FALSE(spellGroups[1].headingShown);
  EXPECT_FALSE(spellGroups[2].headingShown);

  SpellsMenu* spells = OpenSpells();
  ASSERT_NE(spells, nullptr);
  spells->Populate();
  const auto groups = Groups(spells->list.Get());
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_TRUE(groups[1].headingShown) << "the spells screen keeps its empty group's heading";
  EXPECT_TRUE(groups[1].cards.empty());
}

TEST_F(CardScreensTest, ALeaderTakesTheFirstPlaceAndIsNeverOfferedInTheChooser) {
  Cards().deck = {R::HumanLeader, R::Peasant, R::Archer, R::Mage, R::Bear};
  for (R id : {R::Mage, R::Bear, R::ElfLeader, R::Fairy}) Cards().levels[id] = 1;

  // The deck already holds five cards, yet no chooser comes up: the new leader takes slot 0 from
  // HumanLeader and the other four keep their places.
  Open<HeroPopup>(HeroPopup::kName, R::ElfLeader)->ToDeck();
  Frames(2);
  EXPECT_EQ(Cards().deck, (std::vector<R>{R::ElfLeader, R::Peasant, R::Archer, R::Mage, R::Bear}));
  EXPECT_NE(TopPopup(), ReplacePopup::kName);

  Open<HeroPopup>(HeroPopup::kName, R::Fairy)->ToDeck();
  Frames(1);
  ASSERT_EQ(TopPopup(), ReplacePopup::kName);
  auto* chooser = manager->CurrentPopup()->node()->GetBehaviour<ReplacePopup>();
  // The slots are deck places 1 to 4; ElfLeader in place 0 is left out.
  EXPECT_EQ(chooser->model()->slots, (std::vector<R>{R::Peasant, R::Archer, R::Mage, R::Bear}));
  // Closing the chooser changes nothing.
  chooser->Close();
  Frames(1);
  EXPECT_EQ(Cards().deck.size(), 5u);
  EXPECT_EQ(std::count(Cards().deck.begin(), Cards().deck.end(), R::Fairy), 0);
}

TEST_F(CardScreensTest, ACardPutIntoTheDeckJoinsItsRowAndBounces) {
  Cards().levels[R::Fairy] = 1;
  HeroesMenu* menu = OpenCards();
  ASSERT_NE(menu, nullptr);
  Open<HeroPopup>(HeroPopup::kName, R::Fairy)->ToDeck();
  // Checked without running a frame: ToDeck itself appends the card and closes the popup.
  EXPECT_EQ(Cards().deck.back(), R::Fairy);
  EXPECT_EQ(manager->CurrentPopup(), nullptr);
  // The section rebuilt itself; the new card in the deck row must still hear its cue.
  float largest = 1;
  // The thumb is looked up again each frame because a rebuild of the row may replace it. The
  // largest scale is kept, since the peak may fall on any frame.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    if (HeroThumb* thumb = ThumbOf(menu->heroDeck.Get(), R::Fairy)) {
      largest = std::max(largest, thumb->node()->transform.localScale.x);
    }
  }
  // The scale at rest is 1, so a peak above 1.2 can come only from the bounce.
  EXPECT_GT(largest, 1.2f);
  HeroThumb* thumb = ThumbOf(menu->heroDeck.Get(), R::Fairy);
  ASSERT_NE(thumb, nullptr);
  EXPECT_FLOAT_EQ(thumb->node()->transform.localScale.x, 1) << "the bounce ends at rest";
  EXPECT_FALSE(thumb->inDeckBlock->activeSelf()) << "a card in a deck row needs no in-deck mark";
}

TEST_F(CardScreensTest, AFullSpellDeckOffersEverySpellAndTheChosenOneIsReplacedInPlace) {
  // With a limit of 3 the three spells below fill the deck. TearDown restores the limit.
  UnitsConfigInUse().maxDeckSize = 3;
  Cards().spellDeck = {R::MeteorFall, R::LionShield, R::IcePeaks};
  for (R id : {R::IcePeaks, R::Rage}) Cards().levels[id] = 1;

  Open<HeroPopup>(HeroPopup::kName, R::Rage)->ToDeck();
  Frames(1);
  ASSERT_EQ(TopPopup(), ReplacePopup::kName);
  auto* chooser = manager->CurrentPopup()->node()->GetBehaviour<ReplacePopup>();
  // A spell deck has no leader to hold back, so all three places are offered, the first included.
  EXPECT_EQ(chooser->model()->slots, (std::vector<R>{R::MeteorFall, R::LionShield, R::IcePeaks}));
  std::vector<R> popped;
  // The callback writes to the local vector, so it has to be unsubscribed before the test returns.
  // The any_cast throws if the message carries anything but a ResourceId.
  auto listener = Rx::Subscribe(Lobby::MSG_NEW_UNIT_IN_DECK, [&](const std::any& d) { popped.push_back(std::any_cast<R>(d)); });
  chooser->Replace(R::LionShield);
  Frames(2);
  // Rage takes index 1, where LionShield was, and its neighbours do not move.
  EXPECT_EQ(Cards().spellDeck, (std::vector<R>{R::MeteorFall, R::Rage, R::IcePeaks}));
  EXPECT_EQ(popped, std::vector<R>{R::Rage});
  EXPECT_EQ(manager->CurrentPopup(), nullptr) << "the chooser and the card popup under it both close";
  Rx::Unsubscribe(listener);
}

// Only cards a player can come to own are listed: a card fielded only by
// enemies (its world has no map to play) never shows as something to find; a
// card of a world still to come does.
TEST_F(CardScreensTest, TheCollectionListsOnlyCardsAPlayerCanOwn) {
  // This is a reference into the shared config, so the change reaches the screen when it is built
  // and has to be undone afterwards.
  UnitConfig& goblin = *UnitsConfigInUse().Get(R::Goblin);
  const WorldId goblinWorld = goblin.unlockWorld;
  goblin.unlockWorld = WorldId::Den;  // a world without a map
  HeroesMenu* menu = OpenCards();
  ASSERT_NE(menu, nullptr);
  const auto groups = Groups(menu->heroList.Get());
  // Restored before the size check, because a failed ASSERT there would leave the test at once.
  goblin.unlockWorld = goblinWorld;
  ASSERT_EQ(groups.size(), 3u);
  for (const auto& group : groups) {
    EXPECT_EQ(std::find(group.cards.begin(), group.cards.end(), R::Goblin), group.cards.end()) << "an enemy's card";
  }
  // The third group holds the cards of worlds still to come.
  EXPECT_NE(std::find(groups[2].cards.begin(), groups[2].cards.end(), R::Dwarf), groups[2].cards.end())
      << "found in the chests of the next world";
}

TEST_F(CardScreensTest, UpgradeSpendsThePriceOnceEvenOnADoubleTap) {
  // Enough for two upgrades in a row: 77 and then 618 gold leave 305 of the 1000.
  HeroPopup* popup = OpenCardWith(R::Archer, 1, 1000, 100);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->upgradeReadyButton->activeSelf());
  // The price is written on the button itself.
  const std::string caption = popup->upgradeReadyButton->Find("Caption")->GetBehaviour<engine::Text>()->text();
  EXPECT_NE(caption.find("<sprite name=Gold>77"), std::string::npos) << caption;
  EXPECT_NE(caption.find("<sprite name=Archer>8"), std::string::npos) << caption;
  // A development build names the sounds it plays.
  engine::Application::SetDevelopmentBuild(true);
  // Init runs again after each change of the build flag, so that the modules start over with the
  // new setting.
  Game::Init();
  // No frame passes between the two taps. The first one raises the level and pays within the call,
  // the second is refused and plays the error sound.
  popup->Updgrade();
  popup->Updgrade();
  engine::Application::SetDevelopmentBuild(false);
  Game::Init();
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "Playing: upgrade"), 1);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "Playing: error"), 1) << "the ignored second tap says so";
  EXPECT_EQ(Cards().GetLevel(R::Archer), 2);
  EXPECT_EQ(Balances()[R::Gold], 1000 - 77);
  EXPECT_EQ(Balances()[R::Archer], 100 - 8);

  // Time has to pass before the popup accepts another tap.
  RunFor(1);
  popup->Updgrade();
  EXPECT_EQ(Cards().GetLevel(R::Archer), 3) << "a later tap upgrades again";
  EXPECT_EQ(Balances()[R::Gold], 1000 - 77 - 618);
}

TEST_F(CardScreensTest, AnUnaffordableUpgradeChangesNothing) {
  // 76 gold is one short of the price of 77, while 100 copies are far more than the 8 needed, so
  // gold alone blocks the upgrade.
  HeroPopup* popup = OpenCardWith(R::Archer, 1, 76, 100);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->upgradePendingButton->activeSelf());
  EXPECT_FALSE(popup->upgradeReadyButton->activeSelf());
  // Called directly although the ready button is hidden: the refusal has to come from the method,
  // not just from the button.
  popup->Updgrade();
  EXPECT_EQ(Cards().GetLevel(R::Archer), 1);
  EXPECT_EQ(Balances()[R::Gold], 76);
  EXPECT_EQ(Balances()[R::Archer], 100);
}

TEST_F(CardScreensTest, ASummonOwnsTheCardAndTheLobbyShowsTheNewCardPopup) {
  // 52 gold is exactly the price, so the balance ends at 0; this also covers paying with nothing
  // to spare.
  HeroPopup* popup = OpenCardWith(R::Paladin, 0, 52, 6);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->summonButton->activeSelf());
  EXPECT_FALSE(popup->takeToDeck->activeSelf()) << "a card not yet summoned cannot go into a deck";
  popup->Updgrade();
  // A summon is the same call as an upgrade, taking the level from 0 to 1.
  EXPECT_EQ(Cards().GetLevel(R::Paladin), 1);
  EXPECT_EQ(Balances()[R::Gold], 0);
  EXPECT_TRUE(popup->takeToDeck->activeSelf());
  popup->Close();
  // The new-card popup comes up only after the card popup has closed, and the frames leave time
  // for both.
  Frames(30);
  ASSERT_EQ(TopPopup(), UnlockPopup::kName);
  EXPECT_EQ(*manager->CurrentPopup()->node()->GetBehaviour<UnlockPopup>()->model(), R::Paladin);
}

TEST_F(CardScreensTest, StatRowsShowWholeBoxesAndSignedGains) {
  engine::Node* parent = engine::Node::FindAnywhere("LobbyCanvas");
  ASSERT_NE(parent, nullptr);
  struct BoxCase {
    double value;
    double max;
    int full;
  };
  // Values are rounded down and capped: 3.7 fills 3 boxes, 0.2 fills none, and 6.5 with a maximum
  // of 5 fills 5.
  for (const BoxCase& c : {BoxCase{3.7, 5, 3}, BoxCase{0.2, 5, 0}, BoxCase{5, 5, 5}, BoxCase{6.5, 5, 5}}) {
    StatThumbModel model;
    model.stat = StatId::Attack;
    model.boxes = true;
    model.value = c.value;
    model.maxValue = c.max;
    StatThumb* row = StatThumb::Make(parent, model);
    int shown = 0, full = 0;
    for (auto& entry : row->boxSlider->list) {
      // The slider's list may hold null or inactive entries; only the boxes on display count.
      if (!entry || !entry->node()->activeSelf()) continue;
      ++shown;
      if (entry->fill->fillAmount >= 1) ++full;
      else EXPECT_EQ(entry->fill->fillAmount, 0) << c.value << ": no part boxes";
    }
    EXPECT_EQ(shown, int(c.max)) << c.value;
    EXPECT_EQ(full, c.full) << c.value;
    EXPECT_FALSE(row->textValues->activeSelf());
  }
  struct TextCase {
    StatId stat;
    double value;
    double gain;
    const char* current;
    const char* bonus;  // empty: no gain shown
  };
  // CritChance is written with a percent sign in both the value and the gain. A gain of 0 hides
  // the bonus text and the upgrade sign.
  for (const TextCase& c : {TextCase{StatId::Health, 60, 5, "60", "+5"}, TextCase{StatId::CritChance, 10, 1, "10%", "+1%"},
                            TextCase{StatId::Damage, 6, 0, "6", ""}}) {
    StatThumbModel model;
    model.stat = c.stat;
    model.value = c.value;
    model.bonusDiffValue = c.gain;
    StatThumb* row = StatThumb::Make(parent, model);
    EXPECT_EQ(row->currentValueText->text(), c.current);
    // True when the expected bonus has at least one character.
    const bool gains = *c.bonus != 0;
    EXPECT_EQ(row->bonusDiffValueText->node()->activeSelf(), gains) << c.current;
    EXPECT_EQ(row->upgradeSign->activeSelf(), gains) << c.current;
    if (gains) {
      EXPECT_EQ(row->bonusDiffValueText->text(), c.bonus);
    }
  }
}

TEST_F(CardScreensTest, TheCardPopupHasARowForEveryStatThatIsNotZeroNowAndNext) {
  for (R card : {R::Peasant, R::MeteorFall, R::Fairy}) {
    HeroPopup* popup = Open<HeroPopup>(HeroPopup::kName, card);
    ASSERT_NE(popup, nullptr);
    std::vector<StatId> rows;
    // Rows are read in display order, so the comparison below checks their order as well as which
    // stats appear.
    for (engine::Node* child : LiveChildren(popup->statList.Get())) rows.push_back(child->GetBehaviour<StatThumb>()->model()->stat);
    std::vector<StatId> expected;
    for (const StatData& line : Cards().GetStats(card)) {
      // A stat that is 0 now but grows with the next level keeps its row; one that is 0 in both is
      // dropped.
      if (line.current != 0 || line.upgradeBonus != 0) expected.push_back(line.stat);
    }
    EXPECT_EQ(rows, expected) << ResourceIdName(card);
    const auto& sheet = Cards().IsSpell(card) ? UnitsConfigInUse().spellStats : UnitsConfigInUse().unitStats;
    // A spell has no use for most of its sheet: those rows must not show as zeros.
    if (card == R::MeteorFall) {
      // Strictly fewer: at least one stat of the spell sheet must have been left out.
      EXPECT_LT(rows.size(), sheet.size());
    }
    for (StatId stat : rows) {
      EXPECT_NE(std::find(sheet.begin(), sheet.end(), stat), sheet.end());
    }
    manager->ClosePopup();
    Frames(30);
  }
}

// Every popup of the lobby opens with a model of its kind and logs nothing.
TEST_F(CardScreensTest, EveryLobbyPopupOpensWithAValidModelWithoutAnError) {
  WorldCell* cell = nullptr;
  // BattlePopup needs a cell with enemies to fight. The walk does not stop at a match, so the last
  // such cell is used.
  engine::SceneManager::ActiveScene()->ForEachActiveBehaviour([&cell](engine::Behaviour& b) {
    if (auto* found = dynamic_cast<WorldCell*>(&b); found && !found->enemies.empty()) cell = found;
  });
  ASSERT_NE(cell, nullptr);
  const ShopEntry* offer = Shop::FindEntry("dailychest");
  ASSERT_NE(offer, nullptr);
  // Keyed by popup name; an empty value goes to popups opened without a model. Each type has to be
  // the one the popup unpacks.
  const std::map<std::string, std::any> models = {
      {"ShopPopup", *offer},
      {"BattlePopup", engine::Weak<WorldCell>(cell)},
      {"WorldMapPopup", {}},
      {"ChestPopup", ChestConfig(R::SmallChest, {{R::Gold, 20}, {R::Peasant, 2}})},
      {"NewResourcePopup", ContentObject<R>{R::Gold, 50}},
      {"UnlockPopup", R::Mage},
      {"HeroPopup", R::Peasant},
      {"ReplacePopup", ReplacePopupModel{R::Mage, {R::Peasant, R::Archer}}},
      {"HeroInfoPopup", HeroInfoPopupModel{UnitsConfigInUse().unitStats}},
      {"SettingsPopup", {}},
      {"ConfirmPopup", ConfirmRequest{"settings.restart", [] {}}},
  };
  // Guards the table itself: a popup added to the lobby without an entry here fails the test
  // instead of going unchecked.
  for (const auto& ref : manager->AllPopups) {
    ASSERT_TRUE(ref);
    EXPECT_TRUE(models.contains(ref->name())) << ref->name() << " has no model in this test";
  }
  for (const auto& [name, model] : models) {
    // Cleared for each popup, so that an error is reported under the popup that logged it.
    errors.clear();
    manager->OpenPopup(name, model);
    // Several frames, so that errors logged after the opening frame are caught too.
    Frames(5);
    EXPECT_EQ(TopPopup(), name);
    EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
    manager->ClosePopup();
    // Lets the popup finish closing before the next one opens.
    Frames(30);
  }
}

}  // namespace

namespace testing {
namespace {

// Every popup of the battle scene opens with a model of its kind and logs nothing.
using BattlePopupsTest = GameplaySceneTest;

TEST_F(BattlePopupsTest, EveryBattlePopupOpensWithAValidModelWithoutAnError) {
  // The battle has to be running first: the manager is looked up after it, and FinishBattle below
  // needs a battle to end.
  StartBattle();
  PopupManager* manager = PopupManager::Instance();
  ASSERT_NE(manager, nullptr);
  // Both FinishBattle calls run while this table is built, the victory before the defeat, so both
  // results exist before the first popup opens.
  const std::map<std::string, std::any> models = {
      {"RevivePopup", {}},
      {"PausePopup", {}},
      {"VictoryPopup", FinishBattle(true)},
      {"DefeatPopup", FinishBattle(false)},
  };
  // As in the lobby, a battle popup without an entry in the table fails here.
  for (const auto& ref : manager->AllPopups) {
    ASSERT_TRUE(ref);
    EXPECT_TRUE(models.contains(ref->name())) << ref->name() << " has no model in this test";
  }
  for (const auto& [name, model] : models) {
    errors.clear();
    manager->OpenPopup(name, model);
    Frames(5, kFrame);
    EXPECT_EQ(OpenPopup(), name);
    EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
    manager->ClosePopup();
    Frames(30, kFrame);
  }
}

}  // namespace
}  // namespace testing
}  // namespace drumfield

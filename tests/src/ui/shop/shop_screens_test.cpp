/*
 * Checks the shop's popup, tiles, section list and menu against the catalogue's own entries,
 * looked up by id. A test sets balances in the profile, opens an entry or fills a tile, and reads
 * which buttons and texts are showing. Purchases and gifts go through the popup, and the fixture
 * listens for the messages about opened chests and rewards, so results are counted without opening
 * those screens. Gifts depend on the time, so tests that check a countdown fix the clock first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/reward_collector.h"
#include "src/economy/shop.h"
#include "src/economy/statistics.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/behaviours/node_utils.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/text/formats.h"
#include "src/ui/rewards/new_resource_popup.h"
#include "src/ui/shop/shop_entry_thumb.h"
#include "src/ui/shop/shop_menu.h"
#include "src/ui/shop/shop_popup.h"
#include "src/ui/shop/shop_sections.h"
#include "src/ui/ui_fixture.h"

namespace drumfield {
namespace {

using R = ResourceId;

// The shop's screens on a blank profile, with chests and cards routed as in
// the game.
class ShopScreensTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Chests{}.Initialize();
    Units{}.Initialize();
    // Past the starter chest, so chests are rolled.
    Statistics::Register(StatisticsType::OpenChest, 1);
    // The cast copies the chest out of the message, so tests can still inspect it after the
    // publisher has returned.
    Rx::Subscribe(Chests::MSG_OPEN_CHEST, [this](const std::any& d) { chests.push_back(std::any_cast<ChestConfig>(d)); });
    Rx::Subscribe(PlayerResources::MSG_GOT_REWARD, [this](const std::any&) { ++rewardPopups; });
    popup = ShopPopup::Build(canvas);
    manager->GetAllHolders();
    Frames(1);
  }
  void TearDown() override {
    // The clock is global, so a time fixed by one test would otherwise carry over into the next.
    engine::Clock::UseSystem();
    // Reward routes are shared too, and the next SetUp initializes chests and units again.
    RewardCollector::ClearRoutes();
    UiTest::TearDown();
  }
  // A reference into the profile, used both to set a balance and to read it back.
  static double& Balance(ResourceId id) { return PlayerResources::Data()[id]; }
  void Open(const std::string& id) {
    // The id must be in the catalogue, since the result of the lookup is dereferenced unchecked.
    manager->OpenPopup(ShopPopup::kName, *Shop::FindEntry(id));
    Frames(2);
  }
  // The daily chest's free gift of this period, taken: from then on it sells for its key.
  static void TakeFreeGift(const std::string& id) {
    // Taken from the shop directly and not through the popup, so no chest is reported and a test
    // can still count its purchase as the first.
    ASSERT_TRUE(Shop::TakeGift(*Shop::FindEntry(id), false, Utils::GetCurrentTimestampFull()));
  }
  bool BuyShown() { return popup->buyButton->activeSelf(); }
  bool NotEnoughShown() { return popup->notEnoughButton->activeSelf(); }
  // In the popup's order (the helper lists the last child first).
  std::vector<ContentLine*> Lines() {
    auto lines = Utils::GetChildren<ContentLine>(popup->contentList.Get());
    return {lines.rbegin(), lines.rend()};
  }

  ShopPopup* popup = nullptr;
  std::vector<ChestConfig> chests;
  int rewardPopups = 0;
};

TEST_F(ShopScreensTest, TheButtonFollowsWhetherThePriceIsCovered) {
  struct Case {
    const char* id;
    ResourceId currency;
    double have;
    bool enough;
  };
  // Each price is tried one unit short and exactly met: 119 gems refuse a chest of 120, and 120
  // buy it.
  const Case cases[] = {{"dailychest", R::Key, 0, false}, {"dailychest", R::Key, 1, true},
                        {"RareChest", R::Gem, 119, false}, {"RareChest", R::Gem, 120, true}};
  // While the free gift waits, the daily chest shows neither of the two price buttons that the
  // cases compare.
  TakeFreeGift("dailychest");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.have));
    Balance(c.currency) = c.have;
    Open(c.id);
    EXPECT_EQ(BuyShown(), c.enough);
    EXPECT_EQ(NotEnoughShown(), !c.enough);
    manager->ClosePopup();
    // Gives the popup time to finish closing before the next case opens it again.
    Frames(30);
  }
}

TEST_F(ShopScreensTest, BuyingTheDailyChestSpendsTheKeyAndRollsTheChest) {
  Balance(R::Key) = 1;
  TakeFreeGift("dailychest");
  Open("dailychest");
  popup->Buy();
  EXPECT_EQ(Balance(R::Key), 0);
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_EQ(chests[0].chest, R::DailyChest);
  ASSERT_FALSE(chests[0].resources.empty());
  EXPECT_EQ(chests[0].resources[0].entity, R::Gold);
  EXPECT_TRUE(manager->Breadcrumbs().empty()) << "the popup closes for the chest";

  // Without the key the not-enough button does nothing but refuse.
  Open("dailychest");
  ASSERT_TRUE(NotEnoughShown());
  popup->NotEnough();
  // Called directly although its button is hidden, so Buy has to check the price itself and not
  // rely on what is shown.
  popup->Buy();
  EXPECT_EQ(chests.size(), 1u);
  EXPECT_EQ(Balance(R::Key), 0);
}

TEST_F(ShopScreensTest, AGoldPackTradesGemsForGoldWithOneRewardPopup) {
  Balance(R::Gem) = 80;
  Open("gold4");
  popup->Buy();
  // The balance was exactly the price, so 80 gems go down to nothing while the gold arrives in
  // full.
  EXPECT_EQ(Balance(R::Gem), 0);
  EXPECT_EQ(Balance(R::Gold), 10000);
  // Gold from a pack is announced once as a reward and does not pass through a chest.
  EXPECT_EQ(rewardPopups, 1);
  EXPECT_TRUE(chests.empty());
}

TEST_F(ShopScreensTest, ThePopupListsWhatTheOfferMayHold) {
  Open("epicchest");
  std::vector<std::pair<ResourceId, std::string>> shown;
  for (auto* line : Lines()) shown.emplace_back(line->model()->entity, line->value->text());
  // A span is joined by a long dash and thousands are shortened, so 10 to 1,000 reads 10—1K. The
  // pairs are compared in the order in which the popup lists them.
  EXPECT_EQ(shown, (std::vector<std::pair<ResourceId, std::string>>{
                       {R::Gold, "10\u20141K"}, {R::Common, "6\u201420"}, {R::Uncommon, "8\u201412"}, {R::Legendary, "1\u20144"}}));
  manager->ClosePopup();
  Frames(30);
  Open("gold2");
  ASSERT_EQ(Lines().size(), 1u);
  // A fixed amount is one number, with no dash.
  EXPECT_EQ(Lines()[0]->value->text(), "2K");
}

TEST_F(ShopScreensTest, GiftsAreTakenOncePerPeriodFromThePopup) {
  // Time stands still from here on, so every gift below falls into the same period.
  engine::Clock::Set(1700000000);
  Open("dailychest");
  ASSERT_TRUE(popup->freeGiftButton->activeSelf());
  popup->TakeFreeGift();
  EXPECT_EQ(chests.size(), 1u);
  EXPECT_EQ(Balance(R::Key), 0) << "a gift costs nothing";
  int adsShown = 0;
  popup->adReady = [] { return true; };
  // The promise is already resolved, so the gift can be handed over within the call that shows the
  // advertisement. The checks below run no frames in between.
  popup->showAd = [&adsShown] {
    ++adsShown;
    return engine::Promise<>::Resolved();
  };
  for (int watched = 1; watched <= 3; ++watched) {
    SCOPED_TRACE(watched);
    Open("dailychest");
    EXPECT_FALSE(popup->freeGiftButton->activeSelf());
    ASSERT_TRUE(popup->adGiftButton->activeSelf());
    popup->WatchAdForGift();
    // The free chest counts as one, so after the third advertisement there are four.
    EXPECT_EQ(chests.size(), size_t(1 + watched));
  }
  Open("dailychest");
  EXPECT_FALSE(popup->adGiftButton->activeSelf()) << "three gifts for advertisements a period";
  // Called past its hidden button, so the limit must hold in the method itself and be tested
  // before an advertisement is shown.
  popup->WatchAdForGift();
  EXPECT_EQ(chests.size(), 4u);
  EXPECT_EQ(adsShown, 3) << "no advertisement once the gifts are gone";
  // The clock has not moved since the free gift was taken, so the whole six hours are left. Texts
  // appear here as their keys.
  EXPECT_EQ(ShopEntryThumb::GiftText(*Shop::FindEntry("dailychest"), Utils::GetCurrentTimestampFull()),
            "shop.freeIn 06:00:00");
}

// While the free gift is left the daily chest offers that alone: no price on
// its tile, no button that could spend a key. Once it is taken, the key price,
// the gifts for advertisements and the time to the next free one.
TEST_F(ShopScreensTest, TheDailyChestIsTakenFreeWithoutSpendingAKey) {
  engine::Clock::Set(1700000000);
  // One key in hand makes a wrongly charged purchase possible, so the unchanged balance checked
  // below means something.
  Balance(R::Key) = 1;
  const ShopEntry& daily = *Shop::FindEntry("dailychest");
  ShopEntryThumb* tile = ShopEntryThumb::Build(canvas);
  tile->Populate(daily);
  EXPECT_EQ(tile->price->text(), "shop.freePrice");
  EXPECT_FALSE(tile->giftNote->node()->activeSelf()) << "the plate says it all";

  popup->adReady = [] { return true; };
  popup->showAd = [] { return engine::Promise<>::Resolved(); };
  Open("dailychest");
  EXPECT_TRUE(popup->freeGiftButton->activeSelf());
  EXPECT_FALSE(BuyShown()) << "a key would buy what is free";
  EXPECT_FALSE(NotEnoughShown());
  EXPECT_FALSE(popup->adGiftButton->activeSelf());
  popup->Buy();
  ASSERT_EQ(chests.size(), 1u) << "a buy while the gift waits takes the gift";
  EXPECT_EQ(chests[0].chest, R::DailyChest);
  EXPECT_EQ(Balance(R::Key), 1) << "the key is kept";
  Frames(30);

  // One minute after the gift, six hours less 60 seconds leave 05:59:00.
  engine::Clock::Set(1700000000 + 60);
  // The tile was filled while the gift was still waiting, so it is filled again to take up the new
  // state and time.
  tile->Populate(daily);
  EXPECT_EQ(tile->price->text(), "<sprite name=Key>1");
  EXPECT_EQ(tile->giftNote->text(), "shop.adGiftsLeft\nshop.freeIn 05:59:00");
  Open("dailychest");
  EXPECT_FALSE(popup->freeGiftButton->activeSelf());
  EXPECT_TRUE(BuyShown());
  EXPECT_TRUE(popup->adGiftButton->activeSelf());
  // The popup and the tile must word the remaining gifts and time alike.
  EXPECT_EQ(popup->giftNote->text(), "shop.adGiftsLeft\nshop.freeIn 05:59:00");
}

TEST_F(ShopScreensTest, GoldPacksSayHowMuchGoldTheyGiveAndChestsDoNot) {
  struct Case {
    const char* id;
    std::string amount;
  };
  const Case cases[] = {{"gold1", "<sprite name=Gold>1,000"}, {"gold6", "<sprite name=Gold>100,000"}, {"bigchest", ""}};
  const std::string separator = Formats::GroupSeparator();
  // The separator is a global setting. It is fixed so that 100,000 reads the same on any setup,
  // and put back after the loop for the tests that follow.
  Formats::SetGroupSeparator(",");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ShopEntryThumb* tile = ShopEntryThumb::Build(canvas);
    tile->Populate(*Shop::FindEntry(c.id));
    EXPECT_EQ(tile->amount->text(), c.amount);
    // A chest has no amount to state, so its line is switched off and does not stay as an empty
    // label.
    EXPECT_EQ(tile->amount->node()->activeSelf(), !c.amount.empty());
  }
  Formats::SetGroupSeparator(separator);
}

TEST_F(ShopScreensTest, TilesShowTheOldPriceOnlyOnASale) {
  struct Case {
    const char* id;
    bool sale;
    std::string price;
  };
  // The rare chest costs 120 gems instead of 240, while the big chest sells at its plain price of
  // 65.
  const Case cases[] = {{"RareChest", true, "<sprite name=Gem>120"}, {"bigchest", false, "<sprite name=Gem>65"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ShopEntryThumb* thumb = ShopEntryThumb::Build(canvas);
    thumb->Populate(*Shop::FindEntry(c.id));
    EXPECT_EQ(thumb->price->text(), c.price);
    EXPECT_EQ(thumb->oldPrice->node()->activeSelf(), c.sale);
    EXPECT_EQ(thumb->saleBadge->activeSelf(), c.sale);
    // The old price is hidden without a sale, so its text matters only here.
    if (c.sale) {
      EXPECT_EQ(thumb->oldPrice->text(), "<sprite name=Gem>240");
    }
  }
}

// The whole catalogue on one list: each section's title, then its tiles in
// rows of three, and a title line keeps no tiles of its own.
TEST_F(ShopScreensTest, AllSectionsListEveryTitleAndEveryOffer) {
  engine::Node* content = Widgets::MakeNode("Catalogue", canvas);
  auto* all = content->AddBehaviour<ShopAllSections>();
  all->list = content;
  all->Populate(Shop::GetSections());
  all->Populate(Shop::GetSections());  // a second populate replaces, never adds
  std::vector<std::string> titles;
  std::vector<std::string> offers;
  for (const auto& child : content->children()) {
    // Titles and rows are siblings in one list. A child with a section thumb is a title, and any
    // other child is a row whose own children are tiles.
    if (auto* title = child->GetBehaviour<ShopSectionThumb>()) {
      titles.push_back(title->title->text());
      EXPECT_TRUE(title->entries->children().empty());
      continue;
    }
    EXPECT_LE(child->children().size(), 3u) << "three tiles to a row";
    for (const auto& tile : child->children()) offers.push_back(tile->GetBehaviour<ShopEntryThumb>()->model()->entryId);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"shop.chests", "shop.gold"}));
  // Read row by row, so the order must hold across row breaks: five chests need at least two rows.
  EXPECT_EQ(offers, (std::vector<std::string>{"dailychest", "bigchest", "RareChest", "epicchest", "legendarychest",
                                              "gold1", "gold2", "gold3", "gold4", "gold5", "gold6"}));
}

TEST_F(ShopScreensTest, TheMenuScrollsToTheSectionOfItsResource) {
  Balance(R::Gem) = 0;
  engine::Node* body = Widgets::MakeNode("ShopBody", canvas);
  // The body needs a definite size, because the scroll range below comes from the height of the
  // view.
  engine::RectTransform::Of(body)->Stretch(0, 250, 0, 210);
  ShopMenu* menu = ShopMenu::Build(body, "lobby.shop");
  menu->anchorOfOpening = [](const std::any& a) -> std::optional<ResourceId> {
    // The pointer form of the cast gives null for an empty or different value and does not throw,
    // so such openings name no section.
    const auto* id = std::any_cast<ResourceId>(&a);
    return id ? std::optional<ResourceId>(*id) : std::nullopt;
  };
  Frames(2);
  auto* content = menu->snap->scroll->content.Get();
  auto* view = engine::RectTransform::Of(menu->snap->scroll->node());

  menu->Populate(std::any(R::Gold));
  // Forces the layout now, so that the rectangles read below already include the scroll.
  engine::Canvas::UpdateAllLayouts();
  // The title reaches the top of the view, or the list the end of its range.
  const float range = content->rect().height - view->rect().height;
  const engine::Rect title = menu->SectionTitle(R::Gold)->CanvasRect();
  const engine::Rect shown = view->CanvasRect();
  EXPECT_GT(content->anchoredPosition.y, 0);
  // If too little content follows the title to lift it to the top, the list stops at the end of
  // its range. Either result is right, within one unit.
  EXPECT_TRUE(std::abs(title.yMax() - shown.yMax()) < 1 || std::abs(content->anchoredPosition.y - range) < 1);
  // In both outcomes the title has to lie inside the view, neither past its top nor below its
  // bottom.
  EXPECT_LE(title.yMax(), shown.yMax() + 1);
  EXPECT_GE(title.y, shown.y);

  // The list still stands at the gold section, so reaching 0 takes a real move back. The shop has
  // no section for gems, so that opening counts as having no target.
  for (const std::any& opening : {std::any(), std::any(R::None), std::any(R::Gem)}) {
    menu->Populate(opening);
    engine::Canvas::UpdateAllLayouts();
    EXPECT_EQ(content->anchoredPosition.y, 0) << "no section to go to: the top";
  }
}

}  // namespace
}  // namespace drumfield

/*
 * Checks the shop's default catalogue, the texts shown for its prices, buying, and the free and
 * rewarded gifts that renew after a period. The ShopConfigTest cases read the catalogue without
 * starting a game. The ShopTest cases use a fixture that starts the modules holding balances and
 * gift records. Gift calls take the current time as an argument, so a test moves time by passing a
 * larger number instead of waiting.
 */
#include "src/economy/shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/economy/player_resources.h"
#include "src/framework/documents/documents_fixture.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

using R = ResourceId;
using Item = ContentObject<ResourceId>;

constexpr double kStart = 1700000000;
// Must equal the respawnPeriod of "dailychest", which DefaultCatalogue checks. The gift tests
// derive the expected remaining wait from it.
constexpr double kPeriod = 21600;

TEST(ShopConfigTest, DefaultCatalogue) {
  const auto sections = ShopConfig::DefaultSections();
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].titleKey, "shop.chests");
  EXPECT_EQ(sections[0].anchorEntity, R::DailyChest);
  EXPECT_EQ(sections[1].titleKey, "shop.gold");
  EXPECT_EQ(sections[1].anchorEntity, R::Gold);
  // An oldPrice of 0 marks an offer with no former price: the loop then expects IsSale() to be
  // false and skips the oldGamePrice check.
  struct Case {
    const char* id;
    ResourceId currency;
    double price;
    double oldPrice;
    Item content;
  };
  // Rows follow the catalogue order, section by section, because the ids are compared by index.
  const Case cases[] = {
      {"dailychest", R::Key, 1, 0, {R::DailyChest, 1}},     {"bigchest", R::Gem, 65, 0, {R::BigChest, 1}},
      {"RareChest", R::Gem, 120, 240, {R::RareChest, 1}},   {"epicchest", R::Gem, 240, 480, {R::EpicChest, 1}},
      {"legendarychest", R::Gem, 555, 1000, {R::LegendaryChest, 1}},
      {"gold1", R::Gem, 20, 0, {R::Gold, 1000}},            {"gold2", R::Gem, 30, 0, {R::Gold, 2000}},
      {"gold3", R::Gem, 50, 0, {R::Gold, 5000}},            {"gold4", R::Gem, 80, 0, {R::Gold, 10000}},
      {"gold5", R::Gem, 200, 0, {R::Gold, 30000}},          {"gold6", R::Gem, 400, 0, {R::Gold, 100000}},
  };
  std::vector<std::string> ids;
  for (const auto& s : sections)
    for (const auto& e : s.entries) ids.push_back(e.entryId);
  // The sizes have to agree before the loop, which indexes ids by the row number of cases.
  ASSERT_EQ(ids.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ids[i], c.id);
    const ShopEntry* e = Shop::FindEntry(c.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gamePrice, (ResourceTable{{c.currency, c.price}}));
    EXPECT_EQ(e->IsSale(), c.oldPrice > 0);
    if (c.oldPrice > 0) {
      EXPECT_EQ(e->oldGamePrice, (ResourceTable{{c.currency, c.oldPrice}}));
    }
    EXPECT_EQ(e->content, std::vector<Item>{c.content});
    // The id is wrapped in std::string so that == compares the characters and not two pointers.
    EXPECT_EQ(e->HasGifts(), std::string(c.id) == "dailychest");
  }
  const ShopEntry* daily = Shop::FindEntry("dailychest");
  EXPECT_EQ(daily->freeGifts, 1);
  EXPECT_EQ(daily->rewardedGifts, 3);
  EXPECT_EQ(daily->respawnPeriod, kPeriod);
  EXPECT_EQ(Shop::FindEntry("bigchest")->respawnPeriod, 10800);
  EXPECT_EQ(Shop::FindEntry("rarechest"), nullptr) << "ids are case-sensitive";
}

TEST(ShopConfigTest, PriceTextsAndPictures) {
  const ShopEntry* rare = Shop::FindEntry("RareChest");
  EXPECT_EQ(rare->GetPriceString(), "<sprite name=Gem>120");
  EXPECT_EQ(rare->GetOldPriceString(), "<sprite name=Gem>240");
  EXPECT_EQ(rare->SpritePath(), "Avatars/RareChest");
  EXPECT_EQ(Shop::FindEntry("gold6")->GetPriceString(), "<sprite name=Gem>400");
  // Works on a copy, since the catalogue entry is const and shared with the other tests.
  ShopEntry renamed = *rare;
  renamed.overrideSpriteName = "EpicChest";
  EXPECT_EQ(renamed.SpritePath(), "Avatars/EpicChest");
  // The table is not empty here, so IsSale() has to look at the amount and not just at whether a
  // former price is present.
  renamed.oldGamePrice = {{R::Gem, 0}};
  EXPECT_FALSE(renamed.IsSale()) << "a zero former price is no sale";
}

// Runs a real shop on top of config, profile and resources, and collects the entryId of each
// purchase message in bought, so that a test can tell a completed purchase from a refused one.
class ShopTest : public testing::DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    Start();
    // The message has to carry a ShopEntry by value: any_cast throws std::bad_any_cast for any
    // other payload type.
    Rx::Subscribe(Shop::MSG_GAME_MONEY_PURCHASED,
                  [this](const std::any& data) { bought.push_back(std::any_cast<ShopEntry>(data).entryId); });
  }
  // Kept apart from SetUp so that a test can call it again to play the next run of the game.
  void Start() {
    StartGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
               ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<Shop>()});
  }
  // Returns a reference into the live resource data, so assigning to it sets the player's balance.
  static double& Balance(ResourceId id) { return PlayerResources::Data()[id]; }
  static const ShopEntry& Daily() { return *Shop::FindEntry("dailychest"); }

  std::vector<std::string> bought;
};

TEST_F(ShopTest, BuyingSpendsThePriceOnlyWhenItIsCovered) {
  // Exactly the price of gold4, so the test also shows that a balance equal to the price is
  // enough: 80 - 80 leaves 0.
  Balance(R::Gem) = 80;
  const ShopEntry& gold4 = *Shop::FindEntry("gold4");
  EXPECT_TRUE(Shop::CanBuy(gold4));
  EXPECT_TRUE(Shop::Buy(gold4).IsResolved());
  EXPECT_EQ(Balance(R::Gem), 0);
  EXPECT_EQ(bought, std::vector<std::string>{"gold4"});
  EXPECT_EQ(Balance(R::Gold), 0) << "the content is the caller's to hand out";

  // With 0 gems left, the second attempt is refused whole: the balance does not go negative and no
  // purchase message is sent.
  EXPECT_FALSE(Shop::CanBuy(gold4));
  EXPECT_TRUE(Shop::Buy(gold4).IsRejected());
  EXPECT_EQ(Balance(R::Gem), 0);
  EXPECT_EQ(bought.size(), 1u);
}

TEST_F(ShopTest, GiftsRenewAfterTheirPeriodAndNotBefore) {
  // The three values are free gifts left, rewarded gifts left and seconds until renewal. Before
  // the first gift there is nothing to wait for, so the last one is 0.
  EXPECT_EQ(Shop::GiftState(Daily(), kStart), (ShopGiftState{1, 3, 0}));
  EXPECT_TRUE(Shop::TakeGift(Daily(), false, kStart));
  EXPECT_FALSE(Shop::TakeGift(Daily(), false, kStart + 10)) << "one free gift a period";
  // Rewarded gifts have their own count of 3, untouched by the free gift already taken. The fourth
  // request below is refused.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shop::TakeGift(Daily(), true, kStart + 100 + i));
  EXPECT_FALSE(Shop::TakeGift(Daily(), true, kStart + 200));
  // The period runs from the first gift at kStart, not from the latest one at kStart + 102: 21600
  // - 600 leaves 21000 seconds.
  EXPECT_EQ(Shop::GiftState(Daily(), kStart + 600), (ShopGiftState{0, 0, kPeriod - 600}));
  // One second before the period ends nothing has renewed; at exactly kPeriod both counts are full
  // again.
  EXPECT_EQ(Shop::GiftState(Daily(), kStart + kPeriod - 1).freeLeft, 0);
  EXPECT_EQ(Shop::GiftState(Daily(), kStart + kPeriod), (ShopGiftState{1, 3, 0}));
  EXPECT_FALSE(Shop::TakeGift(*Shop::FindEntry("bigchest"), false, kStart)) << "an offer without gifts";
}

TEST_F(ShopTest, GiftsSurviveARestart) {
  ASSERT_TRUE(Shop::TakeGift(Daily(), false, kStart));
  ASSERT_TRUE(Shop::TakeGift(Daily(), true, kStart + 5));
  // The gift records have to be saved before the second Start, which stands for a new run that
  // reads the profile back.
  LocalProfile::SaveProfile();
  Start();
  EXPECT_EQ(Shop::GiftState(Daily(), kStart + 60), (ShopGiftState{0, 2, kPeriod - 60}));
  ASSERT_EQ(Shop::Data().gifts.size(), 1u);
  // One record per entry holds the free and rewarded gifts taken and the time of the first. The
  // second gift at kStart + 5 did not move that time, hence the wait of kPeriod - 60 above.
  EXPECT_EQ(Shop::Data().gifts[0], (ShopAdsData{"dailychest", 1, 1, kStart}));
}

TEST_F(ShopTest, AClockSetBackRenewsTheGifts) {
  ASSERT_TRUE(Shop::TakeGift(Daily(), false, kStart));
  // A time earlier than the recorded one counts as renewed, so the player need not wait for the
  // clock to catch up with the record.
  EXPECT_EQ(Shop::GiftState(Daily(), kStart - 3600).freeLeft, 1);
}

TEST_F(ShopTest, AConfigurationFromAFileReplacesTheCatalogue) {
  // Two spellings of a resource are read here: a number as a value (2 is Gem) and a name as a key
  // in the price table.
  const auto read = FromJsonText<ShopConfig>(R"({"sections": [{"titleKey": "shop.gems", "anchorEntity": 2,
      "entries": [{"entryId": "gems1", "gamePrice": {"Gold": 5000}, "content": [{"entity": 2, "count": 10}]}]}]})");
  // A single section means that the list read from the text replaces the two default ones instead
  // of joining them.
  ASSERT_EQ(read.sections.size(), 1u);
  EXPECT_EQ(read.sections[0].anchorEntity, R::Gem);
  const ShopEntry& e = read.sections[0].entries.at(0);
  // The text gives no respawnPeriod, so the entry keeps its default.
  EXPECT_EQ(e.respawnPeriod, 10800);
  EXPECT_EQ(e.content, std::vector<Item>{Item(R::Gem, 10)});
  EXPECT_EQ(FromJsonText<ShopConfig>(ToJsonText(ShopConfig{})).sections, ShopConfig::DefaultSections());
}

}  // namespace
}  // namespace drumfield

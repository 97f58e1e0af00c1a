/*
 * Looks up shop offers, takes their price from the player's balances and counts the gifts given in
 * each period. Offers come from the loaded config or else from a built-in table, while the gift
 * counters sit in the module's data, matched by entry id. GiftState works out what is left without
 * changing a counter, and TakeGift asks it before counting. The caller passes in the time, so
 * calls about one offer must use the same clock. Neither Buy nor TakeGift hands out the content.
 */
#include "src/economy/shop.h"

#include <algorithm>

#include "src/economy/player_resources.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/formats.h"

namespace drumfield {
namespace {

using R = ResourceId;

// Six hours in seconds, twice the default period of 10800.
constexpr double kDailyChestPeriod = 21600;
constexpr int kDailyChestFreeGifts = 1;
constexpr int kDailyChestRewardedGifts = 3;

// Without an oldPrice the former price stays an empty table, so the offer does not count as a
// sale.
ShopEntry ShopOffer(std::string id, ResourceTable price, std::vector<ContentObject<ResourceId>> content,
                ResourceTable oldPrice = {}) {
  ShopEntry entry;
  entry.entryId = std::move(id);
  entry.gamePrice = std::move(price);
  entry.oldGamePrice = std::move(oldPrice);
  entry.content = std::move(content);
  return entry;
}

ShopEntry ShopGoldPack(std::string id, double gems, double gold) { return ShopOffer(std::move(id), {{R::Gem, gems}}, {{R::Gold, gold}}); }

// A period is over once its time has passed; a clock set back before the
// period began ends it too, so a player is never locked out for longer.
// A period that is not positive would hand out gifts without end.
double GiftPeriod(const ShopEntry& se) {
  // A period of 0 or -5 reads as 10800 seconds.
  return se.respawnPeriod > 0 ? se.respawnPeriod : ShopEntry::kDefaultRespawnPeriod;
}

bool GiftPeriodOver(const ShopAdsData& given, const ShopEntry& se, double now) {
  // No gift was given yet, so there is no running period to wait for.
  if (given.lastTimeGiven <= 0) return true;
  // With a start of 1000 and a period of 21600, the period is running from 1000 up to but not
  // including 22600; a time of 999 or 22600 ends it.
  return now >= given.lastTimeGiven + GiftPeriod(se) || now < given.lastTimeGiven;
}

}  // namespace

bool ShopEntry::IsSale() const { return !Utils::IsEmpty(oldGamePrice); }

std::string ShopEntry::GetPriceString() const { return Formats::Resources(gamePrice, false); }

std::string ShopEntry::GetOldPriceString() const { return Formats::Resources(oldGamePrice, false); }

std::string ShopEntry::SpritePath() const {
  return "Avatars/" + (overrideSpriteName.empty() ? entryId : overrideSpriteName);
}

std::vector<ShopSection> ShopConfig::DefaultSections() {
  ShopEntry daily = ShopOffer("dailychest", {{R::Key, 1}}, {{R::DailyChest, 1}});
  // Gift fields are not parameters of ShopOffer, so they are set here, before the entry is copied
  // into the section. The other built-in offers keep zero gifts.
  daily.freeGifts = kDailyChestFreeGifts;
  daily.rewardedGifts = kDailyChestRewardedGifts;
  daily.respawnPeriod = kDailyChestPeriod;
  // A fourth argument is the former price: RareChest costs 120 gems against 240 before, while
  // bigchest has none and shows no sale.
  ShopSection chests{"shop.chests", R::DailyChest,
                     {daily, ShopOffer("bigchest", {{R::Gem, 65}}, {{R::BigChest, 1}}),
                      ShopOffer("RareChest", {{R::Gem, 120}}, {{R::RareChest, 1}}, {{R::Gem, 240}}),
                      ShopOffer("epicchest", {{R::Gem, 240}}, {{R::EpicChest, 1}}, {{R::Gem, 480}}),
                      ShopOffer("legendarychest", {{R::Gem, 555}}, {{R::LegendaryChest, 1}}, {{R::Gem, 1000}})}};
  ShopSection gold{"shop.gold", R::Gold,
                   {ShopGoldPack("gold1", 20, 1000), ShopGoldPack("gold2", 30, 2000), ShopGoldPack("gold3", 50, 5000),
                    ShopGoldPack("gold4", 80, 10000), ShopGoldPack("gold5", 200, 30000), ShopGoldPack("gold6", 400, 100000)}};
  return {chests, gold};
}

// The result points into the `gifts` vector. Adding another counter can move the vector's storage,
// so use the reference before the next call and don't keep it.
ShopAdsData& ShopData::GiftsOf(const std::string& entryId) {
  for (auto& given : gifts) {
    if (given.entryId == entryId) return given;
  }
  gifts.push_back(ShopAdsData{entryId});
  return gifts.back();
}

ModuleTypes Shop::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Shop::Initialize() { return engine::Promise<>::Resolved(); }

const std::vector<ShopSection>& Shop::GetSections() {
  if (auto config = Config()) return config->sections;
  // Built on first use and kept until the program ends, so entry pointers into this list stay
  // valid.
  static const std::vector<ShopSection> builtIn = ShopConfig::DefaultSections();
  return builtIn;
}

// The pointer leads into the section list and is not a copy. If two entries share an id, the first
// in section order is found.
const ShopEntry* Shop::FindEntry(const std::string& entryId) {
  for (const auto& section : GetSections()) {
    for (const auto& entry : section.entries) {
      if (entry.entryId == entryId) return &entry;
    }
  }
  return nullptr;
}

bool Shop::HasSectionFor(ResourceId resource) {
  const auto& sections = GetSections();
  return std::any_of(sections.begin(), sections.end(),
                     [resource](const ShopSection& s) { return s.anchorEntity == resource; });
}

bool Shop::CanBuy(const ShopEntry& se) { return PlayerResources::IsEnough(se.gamePrice); }

engine::Promise<> Shop::Buy(const ShopEntry& se) {
  // Checked before anything is spent, so a rejected purchase changes no balance and publishes no
  // message. Gifts are not considered here: the caller asks FreeGiftLeft first.
  if (!CanBuy(se)) return engine::Promise<>::Rejected(engine::MakeError("not enough to buy " + se.entryId));
  PlayerResources::SpendResources(se.gamePrice);
  Log::Message("Shop: bought " + se.entryId + " for " + Formats::ResourcesForLog(se.gamePrice));
  Rx::Publish(MSG_GAME_MONEY_PURCHASED, se);
  return engine::Promise<>::Resolved();
}

ShopGiftState Shop::GiftState(const ShopEntry& se, double now) {
  // Starts from the full allowance, with negative configured counts read as 0.
  ShopGiftState state{std::max(0, se.freeGifts), std::max(0, se.rewardedGifts), 0};
  ShopData& data = Data();
  for (const auto& given : data.gifts) {
    // A counter whose period is over is skipped, not reset, so the full allowance shows again with
    // 0 seconds to renewal. The reset itself happens in TakeGift.
    if (given.entryId != se.entryId || GiftPeriodOver(given, se, now)) continue;
    // With 3 gifts configured and 1 given, 2 are left. If the config later drops below what was
    // already given, the result stops at 0.
    state.freeLeft = std::max(0, state.freeLeft - given.freeGiven);
    state.rewardedLeft = std::max(0, state.rewardedLeft - given.rewardedGiven);
    // A period of 21600 begun at 1000 and asked about at 4600 has 18000 seconds to go.
    state.secondsToRenewal = given.lastTimeGiven + GiftPeriod(se) - now;
  }
  return state;
}

bool Shop::TakeGift(const ShopEntry& se, bool rewarded, double now) {
  const ShopGiftState state = GiftState(se, now);
  // Tested before GiftsOf, so a refused gift adds no counter.
  if ((rewarded ? state.rewardedLeft : state.freeLeft) <= 0) return false;
  ShopAdsData& given = Data().GiftsOf(se.entryId);
  // The first gift of a new period resets both kinds of count and stamps the start. Later gifts
  // leave the stamp alone; moving it would push the renewal back with each gift.
  if (GiftPeriodOver(given, se, now)) given = ShopAdsData{se.entryId, 0, 0, now};
  (rewarded ? given.rewardedGiven : given.freeGiven) += 1;
  Log::Message("Shop: gift of " + se.entryId + (rewarded ? " for an advertisement" : " for free"));
  return true;
}

DRUMFIELD_RECORD_DEFINE(ShopEntry)
DRUMFIELD_RECORD_DEFINE(ShopSection)
DRUMFIELD_RECORD_DEFINE(ShopConfig)
DRUMFIELD_RECORD_DEFINE(ShopAdsData)
DRUMFIELD_RECORD_DEFINE(ShopData)

}  // namespace drumfield

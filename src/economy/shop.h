#pragma once
#include <string>
#include <vector>

#include "engine/core/promise.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/economy/resource_math.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

// One offer of the shop. Its title is "unit." + `entryId`, its picture
// "Avatars/" + `entryId` unless `overrideSpriteName` names another.
struct ShopEntry {
  static constexpr double kDefaultRespawnPeriod = 10800;

  std::string entryId;
  std::string overrideSpriteName;
  // Gifts handed out per period: taken for nothing, or for watching an
  // advertisement.
  int freeGifts = 0;
  int rewardedGifts = 0;
  // Seconds after the first gift of a period until the gifts renew.
  double respawnPeriod = kDefaultRespawnPeriod;
  // The crossed-out former price; a positive amount marks a sale.
  ResourceTable oldGamePrice;
  ResourceTable gamePrice;
  std::vector<ContentObject<ResourceId>> content;

  bool IsSale() const;
  bool HasGifts() const { return freeGifts > 0 || rewardedGifts > 0; }
  // The price with its icons ("<sprite name=Gem>120").
  std::string GetPriceString() const;
  std::string GetOldPriceString() const;
  // "Avatars/" + the picture's name.
  std::string SpritePath() const;
  std::string TitleKey() const { return "unit." + entryId; }

  bool operator==(const ShopEntry&) const = default;

  DRUMFIELD_RECORD(ShopEntry, void, entryId, overrideSpriteName, freeGifts, rewardedGifts, respawnPeriod,
                   oldGamePrice, gamePrice, content)
};

// A titled group of offers; the resource shortcuts of `anchorEntity`
// scroll the shop to it.
struct ShopSection {
  std::string titleKey;
  ResourceId anchorEntity = ResourceId::None;
  std::vector<ShopEntry> entries;

  bool operator==(const ShopSection&) const = default;

  DRUMFIELD_RECORD(ShopSection, void, titleKey, anchorEntity, entries)
};

struct ShopConfig : ModuleConfig {
  std::vector<ShopSection> sections = DefaultSections();

  // The chests for keys and gems, then the gold packs for gems.
  static std::vector<ShopSection> DefaultSections();

  DRUMFIELD_RECORD(ShopConfig, ModuleConfig, sections)
};

// The gifts one offer has handed out in its current period.
struct ShopAdsData {
  std::string entryId;
  int freeGiven = 0;
  int rewardedGiven = 0;
  // When the current period began (Unix seconds); 0 before the first gift.
  double lastTimeGiven = 0;

  bool operator==(const ShopAdsData&) const = default;

  DRUMFIELD_RECORD(ShopAdsData, void, entryId, freeGiven, rewardedGiven, lastTimeGiven)
};

struct ShopData : ModuleData {
  std::vector<std::string> purchases;
  std::vector<ShopAdsData> gifts;

  // The gift counter of the offer, added when it has none yet.
  ShopAdsData& GiftsOf(const std::string& entryId);

  DRUMFIELD_RECORD(ShopData, ModuleData, purchases, gifts)
};

// What an offer's gifts look like at one moment.
struct ShopGiftState {
  int freeLeft = 0;
  int rewardedLeft = 0;
  // Seconds until the used gifts come back; 0 while none is used.
  double secondsToRenewal = 0;

  bool operator==(const ShopGiftState&) const = default;
};

// Fixed offers for in-game currencies, and the gifts some of them hand out.
class Shop : public GameModuleConfigured<ShopData, ShopConfig> {
 public:
  // Data: the bought ShopEntry.
  static inline const MessageKey MSG_GAME_MONEY_PURCHASED = MessageKey::Token();

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // The configured sections, or the built-in ones before a document is loaded.
  static const std::vector<ShopSection>& GetSections();
  // The offer of that id, or null.
  static const ShopEntry* FindEntry(const std::string& entryId);
  // Whether some section scrolls to `resource`.
  static bool HasSectionFor(ResourceId resource);
  static bool CanBuy(const ShopEntry& se);
  // Spends the price and announces the purchase; rejects, spending nothing,
  // when the balances fall short. The caller hands out the content.
  static engine::Promise<> Buy(const ShopEntry& se);

  // The offer's gifts at `now`. Gifts renew `respawnPeriod` seconds after
  // the first gift of a period.
  static ShopGiftState GiftState(const ShopEntry& se, double now);
  // Whether the offer's free gift of the period is still to take at `now`:
  // while it is, the offer is taken for nothing, never bought.
  static bool FreeGiftLeft(const ShopEntry& se, double now) { return GiftState(se, now).freeLeft > 0; }
  // Counts one gift given at `now` (an advertisement's when `rewarded`);
  // false, counting nothing, when none of that kind is left.
  static bool TakeGift(const ShopEntry& se, bool rewarded, double now);
};

}  // namespace drumfield

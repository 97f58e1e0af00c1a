#pragma once
#include <string>

#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/services/ad_type.h"

namespace drumfield {

// What every advertisement provider is configured with: its unit ids and
// how often it may interrupt the player with an interstitial.
struct AdProviderConfig : ModuleConfig {
  static constexpr float kDefaultInterstitialTimeInterval = 180;

  // Least seconds between two interstitials.
  float interstitialTimeInterval = kDefaultInterstitialTimeInterval;
  // Unit ids of release builds.
  HashTable<AdType, std::string> adIds;
  // Unit ids of development builds, and the fallback of a missing release id.
  HashTable<AdType, std::string> debugIds;

  // The unit id for `type` in this build (development or release).
  std::string GetAdId(AdType type) const;
  // The unit id for `type` in a development (`debug`) or release build; ""
  // when neither table has one.
  std::string GetAdId(AdType type, bool debug) const;

  DRUMFIELD_RECORD(AdProviderConfig, ModuleConfig, interstitialTimeInterval, adIds, debugIds)
};

struct AdProviderData : ModuleData {
  DRUMFIELD_RECORD(AdProviderData, ModuleData)
};

}  // namespace drumfield

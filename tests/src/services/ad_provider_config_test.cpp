/*
 * Checks which advertisement unit id the configuration gives for a format and a build type, first
 * from hand-filled tables, then from the built-in defaults and from JSON text.
 */
#include "src/services/ad_provider_config.h"

#include <gtest/gtest.h>

#include "src/framework/documents/json_utils.h"
#include "src/services/admob.h"

namespace drumfield {
namespace {

TEST(AdProviderConfigTest, UnitIdByBuild) {
  struct Case {
    const char* what;
    const char* release;  // null: no entry
    const char* debug;
    bool debugBuild;
    const char* expected;
  };
  // The fallback works one way. A release build without its own id, or with an empty one, takes
  // the debug id, while a debug build without a test id gets an empty string even though "rel" is
  // set.
  const Case cases[] = {
      {"release build, release id", "rel", "dbg", false, "rel"},
      {"debug build prefers the test id", "rel", "dbg", true, "dbg"},
      {"missing release id falls back", nullptr, "dbg", false, "dbg"},
      {"empty release id falls back", "", "dbg", false, "dbg"},
      {"debug build without a test id", "rel", nullptr, true, ""},
      {"neither", nullptr, nullptr, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdProviderConfig config;
    // A null leaves the table without an entry, which is a different case from an entry holding an
    // empty string.
    if (c.release) config.adIds.Set(AdType::Rewarded, c.release);
    if (c.debug) config.debugIds.Set(AdType::Rewarded, c.debug);
    // Present in each case, so a lookup that mixed up the formats would return "other".
    config.adIds.Set(AdType::Interstitial, "other");
    EXPECT_EQ(config.GetAdId(AdType::Rewarded, c.debugBuild), c.expected);
  }
}

TEST(AdProviderConfigTest, TheDefaultDocumentCarriesTheNetworksTestUnitsForDevelopment) {
  AdmobConfig config;
  EXPECT_EQ(config.GetAdId(AdType::Rewarded, true), "ca-app-pub-3940256099942544/5224354917");
  EXPECT_EQ(config.GetAdId(AdType::Interstitial, true), "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(config.GetAdId(AdType::Rewarded, false), AdmobConfig::kReleaseRewardedId);
  EXPECT_EQ(config.interstitialTimeInterval, 180);
}

TEST(AdProviderConfigTest, UnitIdsAreReadByFormatName) {
  auto config = FromJsonText<AdmobConfig>(
      R"({"interstitialTimeInterval": 60, "adIds": {"Rewarded": "mine"}, "debugIds": {}})");
  EXPECT_EQ(config.interstitialTimeInterval, 60);
  EXPECT_EQ(config.GetAdId(AdType::Rewarded, false), "mine");
  // Both tables matter: adIds names only Rewarded, and the empty debugIds leaves a release build
  // nothing to fall back on.
  EXPECT_EQ(config.GetAdId(AdType::Interstitial, false), "") << "a table present replaces the defaults";
}

}  // namespace
}  // namespace drumfield

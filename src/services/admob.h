#pragma once
#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/services/ad_provider.h"
#include "src/services/ad_provider_config.h"

namespace drumfield {

class AdmobAgent;

// The advertising network's configuration. Its defaults are those of the
// default configuration document: the deployment's release unit ids and
// the network's published test units for development builds.
struct AdmobConfig : AdProviderConfig {
  static constexpr const char* kReleaseRewardedId = "ca-app-pub-drumfield/rewarded-release";
  static constexpr const char* kReleaseInterstitialId = "ca-app-pub-drumfield/interstitial-release";
  static constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";

  AdmobConfig();

  DRUMFIELD_RECORD(AdmobConfig, AdProviderConfig)
};

struct AdmobData : AdProviderData {
  DRUMFIELD_RECORD(AdmobData, AdProviderData)
};

// The advertising network as a provider: a persistent agent keeps one
// rewarded advertisement and one interstitial loaded, and the module
// registers with Monetization once the network is up.
class Admob : public GameModuleConfigured<AdmobData, AdmobConfig>, public AdProvider {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  bool HaveRewarded() override;
  engine::Promise<> ShowRewarded() override;
  bool HaveInterstitial() override { return true; }
  // At most one interstitial per configured interval; the first request
  // only starts the clock. Always an already-resolved promise.
  engine::Promise<> ShowInterstitial() override;
  bool IsShowing() override;

  // The agent on the module's scene node; null before start-up.
  static AdmobAgent* Agent();
  // Game time of the last interstitial; 0 = none asked for yet.
  static float LastInterstitialTime();
};

}  // namespace drumfield

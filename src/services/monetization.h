#pragma once
#include <string>
#include <vector>

#include "engine/core/promise.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/services/ad_provider.h"

namespace drumfield {

struct MonetizationData : ModuleData {
  DRUMFIELD_RECORD(MonetizationData, ModuleData)
};
struct MonetizationConfig : ModuleConfig {
  DRUMFIELD_RECORD(MonetizationConfig, ModuleConfig)
};

// What screens ask for advertisements: whether one is ready and to show it.
// Providers register once their SDK is up; until then nothing is ready.
class Monetization : public GameModuleConfigured<MonetizationData, MonetizationConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  // Forgets the providers as well.
  void Reset() override;

  // Adds a provider once; the first registered is asked first.
  static void RegisterProvider(AdProvider* provider);
  // The current game's providers.
  static const std::vector<AdProvider*>& Providers();

  // Whether any provider has a rewarded advertisement ready.
  static bool HaveRewarded();
  // Shows the rewarded advertisement of the first ready provider. Resolves
  // once the reward was earned and the watched video was reported to
  // analytics with `placement`; rejects when it was closed early or failed,
  // and at once when no provider is ready.
  static engine::Promise<> ShowRewarded(const std::string& placement);
  // Whether any provider can show interstitials.
  static bool HaveInterstitial();
  // Asks the first provider that can; with none, an already-resolved promise.
  static engine::Promise<> ShowInterstital();
  // Whether any advertisement covers the screen now; the battle's time
  // stands still while one does.
  static bool IsShowingAd();
};

}  // namespace drumfield

#include "src/services/monetization.h"

#include "engine/sdk/ad_network.h"
#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes Monetization::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Monetization::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

namespace drumfield {

bool Monetization::HaveRewarded() { return engine::AdNetwork::IsRewardedLoaded(); }

}  // namespace drumfield

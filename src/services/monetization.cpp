#include "src/services/monetization.h"

#include "engine/sdk/ad_network.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {

ModuleTypes Monetization::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Monetization::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

namespace drumfield {

bool Monetization::HaveRewarded() { return engine::AdNetwork::IsRewardedLoaded(); }

engine::Promise<> Monetization::ShowRewarded(const std::string& placement) {
  if (!HaveRewarded()) return engine::Promise<>::Rejected(engine::MakeError("no rewarded advertisement for " + placement));
  engine::Promise<> shown;
  engine::AdNetwork::ShowRewarded([shown, placement](bool earned) mutable {
    if (earned) {
      shown.Resolve();
    } else {
      shown.Reject(engine::MakeError("the rewarded advertisement for " + placement + " was not watched"));
    }
  });
  return shown;
}

}  // namespace drumfield

#include "src/services/admob.h"

#include "engine/sdk/ad_network.h"
#include "src/framework/documents/local_config.h"

namespace drumfield {

ModuleTypes Admob::GetDependencies() { return ModuleTypesOf<LocalConfig>(); }

engine::Promise<> Admob::Initialize() {
  // Activated only once the advertising SDK reports that it is ready.
  engine::Promise<> ready;
  engine::AdNetwork::Initialize([ready]() mutable { ready.Resolve(); });
  return ready;
}

}  // namespace drumfield

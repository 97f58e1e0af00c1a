#include "src/framework/splash_redirector.h"

#include "src/framework/local_config.h"
#include "src/framework/scene_loader.h"

namespace drumfield {

ModuleTypes SplashRedirector::GetDependencies() { return ModuleTypesOf<SceneLoader, LocalConfig>(); }

engine::Promise<> SplashRedirector::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

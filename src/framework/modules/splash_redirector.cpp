#include "src/framework/modules/splash_redirector.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {
// Per process: a restart of the modules never sends the player back.
bool wasOnSplash = false;
}  // namespace

ModuleTypes SplashRedirector::GetDependencies() { return ModuleTypesOf<SceneLoader, LocalConfig>(); }

engine::Promise<> SplashRedirector::Initialize() {
  auto config = Config();
  std::string splashScene = config ? config->splashScene : SplashRedirectorConfig{}.splashScene;
  if (SceneLoader::CurrentScene() != splashScene && !wasOnSplash) {
    wasOnSplash = true;
    SceneLoader::LoadScene(splashScene);
  }
  return engine::Promise<>::Resolved();
}

bool SplashRedirector::WasOnSplash() { return wasOnSplash; }
void SplashRedirector::ResetStateForTests() { wasOnSplash = false; }

DRUMFIELD_RECORD_DEFINE(SplashRedirectorData)
DRUMFIELD_RECORD_DEFINE(SplashRedirectorConfig)

}  // namespace drumfield

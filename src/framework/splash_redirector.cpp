/*
 * Redirects start-up in another scene to the splash scene, at most once while the flag stays
 * raised. The flag is a file-level variable, so all instances of the module share it.
 */
#include "src/framework/splash_redirector.h"

#include "src/framework/local_config.h"
#include "src/framework/scene_loader.h"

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
    // Raised before the load, so another Initialize during the scene change does not ask again.
    wasOnSplash = true;
    SceneLoader::LoadScene(splashScene);
  }
  return engine::Promise<>::Resolved();
}

bool SplashRedirector::WasOnSplash() { return wasOnSplash; }
void SplashRedirector::ResetStateForTests() { wasOnSplash = false; }

}  // namespace drumfield

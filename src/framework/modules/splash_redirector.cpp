/*
 * Sends the game to the configured splash scene during module start-up when another scene is
 * active. The flag that limits this to one redirect lives in the game's context, not in the module
 * object, so it outlasts the module.
 */
#include "src/framework/modules/splash_redirector.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {
// Per game: a restart of the modules never sends the player back.
struct SplashVisit {
  bool wasOnSplash = false;
};
bool& WasOnSplashFlag() { return GameContext::Current().Get<SplashVisit>().wasOnSplash; }
}  // namespace

ModuleTypes SplashRedirector::GetDependencies() { return ModuleTypesOf<SceneLoader, LocalConfig>(); }

engine::Promise<> SplashRedirector::Initialize() {
  auto config = Config();
  // Without a config, the record's own default member value is used.
  std::string splashScene = config ? config->splashScene : SplashRedirectorConfig{}.splashScene;
  if (SceneLoader::CurrentScene() != splashScene && !WasOnSplashFlag()) {
    // Raised before the load is asked for, so WasOnSplash() is already true while the scene
    // changes.
    WasOnSplashFlag() = true;
    SceneLoader::LoadScene(splashScene);
  }
  return engine::Promise<>::Resolved();
}

bool SplashRedirector::WasOnSplash() { return WasOnSplashFlag(); }

DRUMFIELD_RECORD_DEFINE(SplashRedirectorData)
DRUMFIELD_RECORD_DEFINE(SplashRedirectorConfig)

}  // namespace drumfield

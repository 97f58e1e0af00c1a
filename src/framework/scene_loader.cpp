/*
 * Depends on no other module and finishes starting up immediately.
 */
#include "src/framework/scene_loader.h"


namespace drumfield {

ModuleTypes SceneLoader::GetDependencies() { return {}; }

engine::Promise<> SceneLoader::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

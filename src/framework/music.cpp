/*
 * Starts at once, with no dependencies and a promise already resolved.
 */
#include "src/framework/music.h"


namespace drumfield {

ModuleTypes Music::GetDependencies() { return {}; }

engine::Promise<> Music::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

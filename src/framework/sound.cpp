/*
 * Needs no other module and has no start-up work to await.
 */
#include "src/framework/sound.h"


namespace drumfield {

ModuleTypes Sound::GetDependencies() { return {}; }

engine::Promise<> Sound::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

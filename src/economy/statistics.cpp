#include "src/economy/statistics.h"


namespace drumfield {

ModuleTypes Statistics::GetDependencies() { return {}; }

engine::Promise<> Statistics::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

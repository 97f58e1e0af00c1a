#include "src/tutorial/cutscenes.h"

#include "src/services/analytics.h"

namespace drumfield {

ModuleTypes Cutscenes::GetDependencies() { return ModuleTypesOf<Analytics>(); }

engine::Promise<> Cutscenes::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

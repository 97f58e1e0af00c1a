#include "src/cards/units.h"

#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"

namespace drumfield {

ModuleTypes Units::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Units::Initialize() {
  return engine::Promise<>::Resolved();
}

const UnitsConfig& UnitsConfigInUse() {
  if (auto config = Units::Config()) return *config;
  static const UnitsConfig builtIn;
  return builtIn;
}

}  // namespace drumfield

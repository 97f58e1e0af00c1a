/*
 * A module without dependencies whose start-up does no work and resolves at once.
 */
#include "src/framework/asset_db.h"


namespace drumfield {

ModuleTypes AssetDB::GetDependencies() { return {}; }

engine::Promise<> AssetDB::Initialize() {
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

/*
 * Holds one configuration document for the whole process; the pointer is null until Initialize
 * puts an empty document there.
 */
#include "src/framework/local_config.h"

namespace drumfield {
namespace {
std::unique_ptr<ConfigData>& Document() {
  static std::unique_ptr<ConfigData> document;
  return document;
}
}  // namespace

ConfigData* LocalConfig::Data() { return Document().get(); }

engine::Promise<> LocalConfig::Initialize() {
  Document() = std::make_unique<ConfigData>();
  return engine::Promise<>::Resolved();
}

}  // namespace drumfield

#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "src/framework/game_module.h"
#include "src/framework/module_data.h"

namespace drumfield {

// The configuration document: one record per module, keyed by class name.
class ConfigData {
 public:
  template <class T>
  std::shared_ptr<T> GetConfigFor() {
    auto& slot = configs[engine::TypeName<T>()];
    auto typed = std::dynamic_pointer_cast<T>(slot);
    if (!typed) {
      typed = std::make_shared<T>();
      slot = typed;
    }
    return typed;
  }
  std::map<std::string, std::shared_ptr<ModuleConfig>> configs;
};

class LocalConfig : public GameModule {
 public:
  // Absent until the configuration document is loaded.
  static ConfigData* Data();

  ModuleTypes GetDependencies() override { return {}; }
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

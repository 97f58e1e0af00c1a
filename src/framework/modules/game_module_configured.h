#pragma once
#include <memory>

#include "src/framework/modules/game_module_profiled.h"
#include "src/framework/documents/local_config.h"

namespace drumfield {

// A module with a record in the profile and one in the configuration.
template <class DataType, class ConfigType>
class GameModuleConfigured : public GameModuleProfiled<DataType> {
 public:
  GameModuleConfigured() { EnsureRecordClass<ConfigType, ModuleConfig>(engine::TypeName<ConfigType>()); }

  // Null while no configuration document is loaded.
  static std::shared_ptr<ConfigType> Config() {
    if (!configLink) {
      if (ConfigData* document = LocalConfig::Data()) configLink = document->template GetConfigFor<ConfigType>();
    }
    return configLink;
  }
  void Reset() override {
    configLink.reset();
    GameModuleProfiled<DataType>::Reset();
  }

 protected:
  static inline std::shared_ptr<ConfigType> configLink;
};

}  // namespace drumfield

#pragma once
#include <memory>

#include "src/framework/modules/game_context.h"
#include "src/framework/modules/game_module_profiled.h"
#include "src/framework/documents/local_config.h"

namespace drumfield {

// A module with a record in the profile and one in the configuration.
template <class DataType, class ConfigType>
class GameModuleConfigured : public GameModuleProfiled<DataType> {
 public:
  GameModuleConfigured() { EnsureRecordClass<ConfigType, ModuleConfig>(engine::TypeName<ConfigType>()); }

  // The current game's configuration record; null while no configuration
  // document is loaded.
  static std::shared_ptr<ConfigType> Config() {
    std::shared_ptr<ConfigType>& link = GameContext::Current().Get<ConfigLink>().record;
    if (!link) {
      if (ConfigData* document = LocalConfig::Data()) link = document->template GetConfigFor<ConfigType>();
    }
    return link;
  }
  void Reset() override {
    GameContext::Current().Get<ConfigLink>().record.reset();
    GameModuleProfiled<DataType>::Reset();
  }

 private:
  // `configLink`, kept by the game for each record class.
  struct ConfigLink {
    std::shared_ptr<ConfigType> record;
  };
};

}  // namespace drumfield

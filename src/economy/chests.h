#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"
#include "src/framework/modules/message_key.h"

namespace drumfield {

struct ChestsData : ModuleData {};
struct ChestsConfig : ModuleConfig {};

class Chests : public GameModuleConfigured<ChestsData, ChestsConfig> {
 public:
  // Data: the chest to open.
  static inline const MessageKey MSG_OPEN_CHEST = MessageKey::Token();

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield

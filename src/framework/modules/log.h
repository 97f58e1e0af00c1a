#pragma once
#include <string>

#include "src/framework/modules/game_module.h"

namespace drumfield {

// Diagnostic lines of framework and game code; written only in development
// builds. Works before it is started.
class Log : public GameModule {
 public:
  static void Message(const std::string& text);
  static void Error(const std::string& text);

  ModuleTypes GetDependencies() override { return {}; }
  engine::Promise<> Initialize() override { return engine::Promise<>::Resolved(); }
};

}  // namespace drumfield

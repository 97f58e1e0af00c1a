#pragma once
#include <string>

#include "src/framework/modules/game_module.h"

namespace drumfield {

// Diagnostic lines of framework and game code. Works before it is started.
class Log : public GameModule {
 public:
  // Chatter for developers: written only in development builds.
  static void Message(const std::string& text);
  static void Error(const std::string& text);
  // Something went wrong that a player's build must not keep quiet about: a
  // failed save, a file kept aside or left alone, a value from outside that
  // was refused or changed. Written in every build, as an error.
  static void Problem(const std::string& text);

  ModuleTypes GetDependencies() override { return {}; }
  engine::Promise<> Initialize() override { return engine::Promise<>::Resolved(); }
};

}  // namespace drumfield

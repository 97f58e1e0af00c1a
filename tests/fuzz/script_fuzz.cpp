// Feeds arbitrary bytes to the input script parser with every verb the game
// registers (the engine's, the UI automation's, the monkey's and the ads').
#include <string>
#include <vector>

#include "engine/app/script.h"
#include "engine/ui/ui_automation.h"
#include "engine/ui/ui_monkey.h"
#include "src/services/ad_script_commands.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  engine::Script::RegisterBuiltins();
  engine::UiAutomation::RegisterScriptCommands();
  engine::UiMonkey::RegisterScriptCommands();
  drumfield::RegisterAdScriptCommands();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<engine::ScriptEvent> events;
  std::string error;
  const bool parsed = engine::Script::Parse(fuzzing::AsText(data, size), events, error);
  // A refused script always says why, and an accepted one is in time order.
  if (!parsed && error.empty()) __builtin_trap();
  if (parsed) {
    for (size_t i = 1; i < events.size(); ++i)
      if (events[i].time < events[i - 1].time) __builtin_trap();
  }
  return 0;
}

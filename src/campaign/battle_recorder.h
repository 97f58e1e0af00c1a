#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace drumfield {

struct BattleLog;

// The development option `--battle-log`: the log of every battle played is
// kept next to the profile (seed, set-up and every play with its step), so
// `drumfield replay` can fight the battle just played again. Only
// development builds keep it.
class BattleRecorder {
 public:
  static constexpr const char* kFlag = "--battle-log";
  static constexpr const char* kFileName = "battle-log.txt";
  static constexpr const char* kUsage = "                 [--battle-log]  (with --dev: keeps the last battle's log)\n";

  // Takes every "--battle-log" out of `args`; true when there was one.
  static bool Extract(std::vector<std::string>& args);
  // Whether the current game keeps its battles' logs.
  static void Enable(bool enabled);
  static bool IsEnabled();
  // Where the log goes: beside profile.json.
  static std::filesystem::path Path();
  // Writes `log` over the last one when the option is on in a development build.
  static void Keep(const BattleLog& log);
};

}  // namespace drumfield

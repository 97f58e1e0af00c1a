/*
 * Writes a finished battle's log to disk when the current game has asked for it. Extract strips
 * the flag from the arguments and reports whether it was there, Enable stores the choice in the
 * game's context, and Keep reads it back before it builds any text.
 */
#include "src/campaign/battle_recorder.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/core/file_io.h"
#include "src/battle/battle_log.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"

namespace drumfield {
namespace {

struct RecorderState {
  bool enabled = false;
};

bool& Enabled() { return GameContext::Current().Get<RecorderState>().enabled; }

}  // namespace

void BattleRecorder::Enable(bool enabled) { Enabled() = enabled; }
bool BattleRecorder::IsEnabled() { return Enabled(); }

bool BattleRecorder::Extract(std::vector<std::string>& args) {
  // std::remove moves the kept arguments forward in their order, so one erase drops every repeat:
  // {a, flag, b, flag} becomes {a, b}.
  const auto found = std::remove(args.begin(), args.end(), std::string(kFlag));
  const bool present = found != args.end();
  args.erase(found, args.end());
  return present;
}

std::filesystem::path BattleRecorder::Path() { return engine::Application::persistentDataPath() / kFileName; }

void BattleRecorder::Keep(const BattleLog& log) {
  if (!Enabled() || !engine::Application::isDevelopmentBuild()) return;
  const std::filesystem::path path = Path();
  std::string error;
  // A failed write is only logged.
  if (engine::WriteFileSafely(path, log.ToText(), &error)) {
    Log::Message("BattleRecorder: the battle's log is in " + path.string());
  } else {
    Log::Problem("BattleRecorder: the battle's log could not be written: " + error);
  }
}

}  // namespace drumfield

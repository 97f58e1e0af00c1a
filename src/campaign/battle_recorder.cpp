#include "src/campaign/battle_recorder.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/sdk/atomic_file.h"
#include "src/battle/battle_log.h"
#include "src/framework/modules/log.h"

namespace drumfield {

bool BattleRecorder::Extract(std::vector<std::string>& args) {
  const auto found = std::remove(args.begin(), args.end(), std::string(kFlag));
  const bool present = found != args.end();
  args.erase(found, args.end());
  return present;
}

std::filesystem::path BattleRecorder::Path() { return engine::Application::persistentDataPath() / kFileName; }

void BattleRecorder::Keep(const BattleLog& log) {
  if (!enabled_ || !engine::Application::isDevelopmentBuild()) return;
  const std::filesystem::path path = Path();
  if (engine::WriteFileAtomically(path, log.ToText())) {
    Log::Message("BattleRecorder: the battle's log is in " + path.string());
  } else {
    Log::Error("BattleRecorder: the battle's log could not be written to " + path.string());
  }
}

}  // namespace drumfield

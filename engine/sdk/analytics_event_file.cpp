#include "engine/sdk/analytics_event_file.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
// The running game's event file: whether it is written, and whether the last
// line failed (a failing file is reported once, until a line gets through again).
struct EventFileState {
  bool enabled = true;
  bool lastAppendFailed = false;
};
bool& Enabled() { return Runtime::Current().Get<EventFileState>().enabled; }
bool& LastAppendFailed() { return Runtime::Current().Get<EventFileState>().lastAppendFailed; }
}  // namespace

void AnalyticsEventFile::Append(const std::string& provider, const std::string& name,
                                const Parameters& parameters) {
  if (!Enabled()) return;
  nlohmann::ordered_json line;
  line["time"] = Clock::UnixSecondsPrecise();
  line["provider"] = provider;
  line["name"] = name;
  line["parameters"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) line["parameters"][key] = value;
  // Texts that are not valid UTF-8 are replaced rather than breaking the line.
  // The file only ever grows, a line at a time, so it is appended to rather
  // than rewritten; a link planted in its place is not followed.
  std::string error;
  const bool written = AppendToFile(Application::persistentDataPath() / kFileName,
                                    line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", &error);
  // Marked before the line is logged: a listener of the log may send an event itself.
  const bool firstFailure = !written && !LastAppendFailed();
  LastAppendFailed() = !written;
  if (firstFailure) PlatformLog::Error("Analytics event not saved: " + error);
}

void AnalyticsEventFile::SetEnabled(bool enabled) { Enabled() = enabled; }
bool AnalyticsEventFile::IsEnabled() { return Enabled(); }

}  // namespace engine

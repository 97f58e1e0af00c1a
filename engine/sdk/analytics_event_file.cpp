#include "engine/sdk/analytics_event_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/app/persistent_storage.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
struct EventFileState {
  bool enabled = true;
};
bool& Enabled() { return Runtime::Current().Get<EventFileState>().enabled; }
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
  std::ofstream out(Application::persistentDataPath() / kFileName, std::ios::app | std::ios::binary);
  // Texts that are not valid UTF-8 are replaced rather than breaking the line.
  if (!out) return;
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.close();
  PersistentStorage::Commit();
}

void AnalyticsEventFile::SetEnabled(bool enabled) { Enabled() = enabled; }
bool AnalyticsEventFile::IsEnabled() { return Enabled(); }

}  // namespace engine

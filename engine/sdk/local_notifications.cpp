#include "engine/sdk/local_notifications.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/sdk/atomic_file.h"

namespace engine {
namespace {
// The stand-in's schedule as the running game sees it.
struct NotificationState {
  bool initialized = false;
  bool lastWriteOk = true;
  std::vector<LocalNotification> pending;
};
NotificationState& TheNotification() { return Runtime::Current().Get<NotificationState>(); }

std::filesystem::path FilePath() { return Application::persistentDataPath() / LocalNotifications::kFileName; }

void Save() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const LocalNotification& n : TheNotification().pending) {
    list.push_back({{"title", n.title},
                    {"text", n.text},
                    {"due", n.due},
                    {"smallIcon", n.smallIcon},
                    {"largeIcon", n.largeIcon},
                    {"customData", n.customData}});
  }
  nlohmann::ordered_json document = {{"pending", list}};
  TheNotification().lastWriteOk = WriteFileAtomically(
      FilePath(), document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

std::string TextOf(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::vector<LocalNotification> LocalNotifications::ReadFile() {
  std::vector<LocalNotification> result;
  std::ifstream in(FilePath(), std::ios::binary);
  if (!in) return result;
  std::stringstream text;
  text << in.rdbuf();
  // The file is outside input: anything that is not the expected shape is skipped.
  nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  if (!document.is_object() || !document.contains("pending") || !document["pending"].is_array()) return result;
  for (const auto& entry : document["pending"]) {
    if (!entry.is_object()) continue;
    auto due = entry.find("due");
    if (due == entry.end() || !due->is_number()) continue;
    LocalNotification n;
    n.title = TextOf(entry, "title");
    n.text = TextOf(entry, "text");
    n.due = due->get<double>();
    n.smallIcon = TextOf(entry, "smallIcon");
    n.largeIcon = TextOf(entry, "largeIcon");
    n.customData = TextOf(entry, "customData");
    result.push_back(std::move(n));
  }
  return result;
}

std::vector<LocalNotification> LocalNotifications::Initialize(bool cancelAllPending) {
  auto& s = TheNotification();
  std::vector<LocalNotification> fired;
  if (!s.initialized) {
    s.initialized = true;
    const double now = Clock::UnixSecondsPrecise();
    for (LocalNotification& n : ReadFile()) {
      if (n.due <= now) {
        fired.push_back(std::move(n));
      } else {
        s.pending.push_back(std::move(n));
      }
    }
  }
  if (cancelAllPending) {
    CancelAll();
  } else if (!fired.empty()) {
    Save();  // the ones that fired are gone
  }
  return fired;
}

void LocalNotifications::Send(const std::string& title, const std::string& text, double delaySeconds,
                              const std::string& smallIcon, const std::string& largeIcon,
                              const std::string& customData) {
  TheNotification().pending.push_back(
      {title, text, Clock::UnixSecondsPrecise() + delaySeconds, smallIcon, largeIcon, customData});
  Save();
}

void LocalNotifications::CancelAll() {
  TheNotification().pending.clear();
  Save();
}

const std::vector<LocalNotification>& LocalNotifications::Pending() { return TheNotification().pending; }
bool LocalNotifications::LastWriteSucceeded() { return TheNotification().lastWriteOk; }

}  // namespace engine

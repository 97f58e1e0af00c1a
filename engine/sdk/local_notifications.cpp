/*
 * Keeps scheduled notifications in memory and mirrors them to a JSON file, so they carry over to
 * the next run. Initialize loads that file once per Runtime and splits it into entries already
 * due, which it returns, and entries still pending. It has to come before Send and CancelAll,
 * because both rewrite the whole file from memory and would replace what the previous run left.
 */
#include "engine/sdk/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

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
  std::string error;
  const bool written =
      WriteFileSafely(FilePath(), document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", &error);
  // Told once per run of failures, not at every change; marked first, as a
  // listener of the log may schedule something itself.
  const bool firstFailure = !written && TheNotification().lastWriteOk;
  TheNotification().lastWriteOk = written;
  if (firstFailure) PlatformLog::Error("Notifications not saved: " + error);
}

// A missing key or a value of another type gives an empty string, which avoids the exception get
// would throw on a type mismatch.
std::string TextOf(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::vector<LocalNotification> LocalNotifications::ReadFile() {
  FileContent file = ReadRegularFile(FilePath(), kMaxFileBytes);
  if (!file.Ok()) {
    // A missing file is normal, as on a first run, so it yields an empty set without an error in
    // the log.
    if (file.status != FileStatus::Missing) PlatformLog::Error("Notifications not read: " + file.error);
    return {};
  }
  return Parse(file.bytes);
}

std::vector<LocalNotification> LocalNotifications::Parse(std::string_view text) {
  std::vector<LocalNotification> result;
  // The file is outside input: anything that is not the expected shape is skipped.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  // Parsing is told not to throw; broken JSON gives a discarded value, which is not an object and
  // leaves here too. The contains check must precede the indexing, which would otherwise insert a
  // null member.
  if (!document.is_object() || !document.contains("pending") || !document["pending"].is_array()) return result;
  for (const auto& entry : document["pending"]) {
    // Only accepted entries count towards the limit; malformed ones skipped below do not use it
    // up.
    if (result.size() >= kMaxPending) {
      PlatformLog::Error("Notifications: more than " + std::to_string(kMaxPending) + " pending, the rest dropped");
      break;
    }
    if (!entry.is_object()) continue;
    auto due = entry.find("due");
    // The due time is the one required field, since without it an entry can't be sorted into fired
    // or pending.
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
    RemoveUnfinishedWrites(FilePath());
    const double now = Clock::UnixSecondsPrecise();
    for (LocalNotification& n : ReadFile()) {
      // An entry due exactly now counts as fired: with now at 1000, due 1000 is returned and due
      // 1000.5 stays pending.
      if (n.due <= now) {
        fired.push_back(std::move(n));
      } else {
        s.pending.push_back(std::move(n));
      }
    }
  }
  if (cancelAllPending) {
    // CancelAll saves the emptied set itself, so no second write is needed; the fired entries are
    // still returned to the caller.
    CancelAll();
  } else if (!fired.empty()) {
    Save();  // the ones that fired are gone
  }
  return fired;
}

void LocalNotifications::Send(const std::string& title, const std::string& text, double delaySeconds,
                              const std::string& smallIcon, const std::string& largeIcon,
                              const std::string& customData) {
  // The delay becomes an absolute time so that it stays meaningful across runs: 60 seconds sent at
  // 1000 is stored as 1060.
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

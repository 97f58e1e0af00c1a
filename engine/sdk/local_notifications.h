#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One scheduled notification of the device.
struct LocalNotification {
  std::string title;
  std::string text;
  // Unix seconds at which it is due.
  double due = 0;
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
};

// Stand-in for the device's local notifications: the pending set lives in
// notifications.json in the persistent folder, rewritten atomically on every
// change, so what a phone would show can be read after a session. Nothing
// is shown on the desktop.
class LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // Starts the service. The first call of a run reads the set the last run
  // left and returns those that fell due while the game was away; later
  // calls return nothing. With `cancelAllPending` the set is then emptied.
  static std::vector<LocalNotification> Initialize(bool cancelAllPending);
  // Schedules a notification `delaySeconds` from now.
  static void Send(const std::string& title, const std::string& text, double delaySeconds,
                   const std::string& smallIcon, const std::string& largeIcon, const std::string& customData);
  static void CancelAll();
  static const std::vector<LocalNotification>& Pending();
  // Whether the last write of the file succeeded.
  static bool LastWriteSucceeded();

  // The set as the file holds it; an unreadable file holds nothing.
  static std::vector<LocalNotification> ReadFile();
};

}  // namespace engine

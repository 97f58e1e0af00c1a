#pragma once
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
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
// notifications.json in the persistent folder, rewritten safely on every
// change (WriteFileSafely), so what a phone would show can be read after a
// session. Nothing is shown on the desktop.
class LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";
  // The file is outside input: a larger one is not read, and entries past
  // the limit are dropped (the game schedules about ten).
  static constexpr size_t kMaxFileBytes = 4u * 1024 * 1024;
  static constexpr size_t kMaxPending = 1000;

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

  // The set as the file holds it; an unreadable file (or anything but a
  // regular file) holds nothing.
  static std::vector<LocalNotification> ReadFile();
  // The set a text of the file's shape holds; what does not fit is skipped.
  static std::vector<LocalNotification> Parse(std::string_view text);
};

}  // namespace engine

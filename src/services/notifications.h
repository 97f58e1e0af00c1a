#pragma once
#include <string>

#include "src/framework/modules/game_module.h"

namespace drumfield {

// The thin layer over the device's local notifications.
class Notifications : public GameModule {
 public:
  static constexpr const char* kSmallIcon = "icon_0";
  static constexpr const char* kLargeIcon = "icon_1";

  ModuleTypes GetDependencies() override;
  // Starts the service with nothing pending, after logging what fired while
  // the game was away.
  engine::Promise<> Initialize() override;

  // A notification `time` seconds from now; nothing when `time` <= 0.
  static void ScheduleFromNow(const std::string& title, const std::string& description, double time);
  // A notification at Unix time `time`; nothing unless that is in the future.
  static void ScheduleExactTimestamp(const std::string& title, const std::string& description, double time);
  // Cancels every pending notification.
  static void Clear();
};

}  // namespace drumfield

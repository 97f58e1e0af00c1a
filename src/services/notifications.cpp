/*
 * Passes notifications to the engine, which takes a delay in seconds; both scheduling methods come
 * down to such a delay and drop it unless it is positive. Initialize and Clear make the same
 * engine call, but only Initialize logs the notifications it returns.
 */
#include "src/services/notifications.h"

#include "engine/sdk/local_notifications.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/text/formats.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/modules/log.h"

namespace drumfield {

ModuleTypes Notifications::GetDependencies() { return ModuleTypesOf<LocalConfig>(); }

engine::Promise<> Notifications::Initialize() {
  for (const engine::LocalNotification& fired : engine::LocalNotifications::Initialize(true)) {
    Log::Message("Notification shown while away: \"" + fired.title + "\" -- \"" + fired.text + "\" at " +
                 Formats::General(fired.due));
  }
  return engine::Promise<>::Resolved();
}

void Notifications::ScheduleFromNow(const std::string& title, const std::string& description, double time) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative times.
  if (!(time > 0)) return;
  Log::Message("NOTIFY >>> " + title + " -- " + Formats::General(time));
  engine::LocalNotifications::Send(title, description, time, kSmallIcon, kLargeIcon, "");
}

void Notifications::ScheduleExactTimestamp(const std::string& title, const std::string& description, double time) {
  // With the clock at 1000, a time of 1060 gives a delay of 60, while 940 gives -60 and schedules
  // nothing.
  const double delay = time - double(Utils::GetCurrentTimestamp());
  if (!(delay > 0)) return;
  engine::LocalNotifications::Send(title, description, delay, kSmallIcon, kLargeIcon, "");
}

void Notifications::Clear() { engine::LocalNotifications::Initialize(true); }

}  // namespace drumfield

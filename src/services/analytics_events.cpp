/*
 * Builds the parameters for each kind of game event and passes them to Analytics::SendEvent,
 * keeping nothing between calls. Both tutorial events go through SendTutorial, so they carry the
 * same fields and differ only in the event name.
 */
#include "src/services/analytics_events.h"

#include "src/services/analytics.h"

namespace drumfield {

namespace {
void SendTutorial(const char* event, int step, const std::string& name) {
  AnalyticsParameters parameters;
  parameters.Set(AnalyticsEvents::TUTORIAL__STEP, std::to_string(step));
  // Asked for at every send, so a step after a long pause carries the renewed id.
  parameters.Set(AnalyticsEvents::TUTORIAL__SESSION_ID, Analytics::SessionId());
  if (!name.empty()) parameters.Set(AnalyticsEvents::TUTORIAL__NAME, name);
  Analytics::SendEvent(event, parameters);
}
}  // namespace

void AnalyticsEvents::StageStart(int stage) {
  AnalyticsParameters parameters;
  parameters.Set(PROGRESS_LEVEL, std::to_string(stage));
  parameters.Set(PROGRESS_STATUS, PROGRESS_STATUS_START);
  Analytics::SendEvent(PROGRESS, parameters);
}

void AnalyticsEvents::StageFinished(int stage, bool win) {
  // A loss returns before anything is built, so the data shows it only as a start with no win
  // after it.
  if (!win) return;
  AnalyticsParameters parameters;
  parameters.Set(PROGRESS_LEVEL, std::to_string(stage));
  parameters.Set(PROGRESS_STATUS, PROGRESS_STATUS_FINISH);
  Analytics::SendEvent(PROGRESS, parameters);
}

void AnalyticsEvents::TutorialStep(int step, const std::string& name) { SendTutorial(TUTORIAL_STEP, step, name); }

void AnalyticsEvents::TutorialFinished(int step, const std::string& name) {
  SendTutorial(TUTORIAL_FINISH, step, name);
}

void AnalyticsEvents::RewardedVideo(const std::string& placement) {
  AnalyticsParameters parameters;
  parameters.Set(REWARDED_PLACEMENT, placement);
  Analytics::SendEvent(REWARDED, parameters);
}

void AnalyticsEvents::Timer(int minutes) {
  AnalyticsParameters parameters;
  parameters.Set(TIMER_TIME, std::to_string(minutes));
  Analytics::SendEvent(TIMER, parameters);
}

}  // namespace drumfield

#pragma once
#include <string>

namespace drumfield {

// The game's analytics events and their parameter names. Numbers are sent
// as decimal integers; parameters go in the order listed, which is also the
// order of the log line.
class AnalyticsEvents {
 public:
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* PROGRESS_LEVEL = "level";
  static constexpr const char* PROGRESS_STATUS = "status";
  static constexpr const char* PROGRESS_STATUS_START = "start";
  static constexpr const char* PROGRESS_STATUS_FINISH = "win";
  static constexpr const char* TUTORIAL_STEP = "tutorial_step";
  static constexpr const char* TUTORIAL_FINISH = "tutorial_finish";
  static constexpr const char* TUTORIAL__STEP = "step";
  static constexpr const char* TUTORIAL__NAME = "name";
  static constexpr const char* TUTORIAL__SESSION_ID = "session_id";
  static constexpr const char* REWARDED = "rv_finish";
  static constexpr const char* REWARDED_PLACEMENT = "placement";
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_TIME = "time";

  // A battle of campaign level `stage` begins.
  static void StageStart(int stage);
  // A battle ended; only a win is reported.
  static void StageFinished(int stage, bool win);
  // A tutorial step was shown; an empty `name` is left out.
  static void TutorialStep(int step, const std::string& name = {});
  static void TutorialFinished(int step, const std::string& name = {});
  // A rewarded video was watched to the end at `placement`.
  static void RewardedVideo(const std::string& placement);
  // `minutes` whole minutes of play.
  static void Timer(int minutes);
};

}  // namespace drumfield

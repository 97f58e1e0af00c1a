#pragma once
#include <functional>
#include <string>
#include <vector>

#include "src/framework/core/hash_table.h"
#include "src/tutorial/focus_shadow_model.h"

namespace drumfield {

// One step of the tutorial: shown while its condition holds, taken down when
// it fails. A step never records that it was done; the player's own actions
// (statistics, flags, resources, screens) make one condition fail and the
// next one hold.
struct TutorialStep {
  static constexpr int kNoAnalytics = -1;

  std::function<bool()> condition;
  int analyticsStep = kNoAnalytics;
  // Builds a fresh model each time the step is shown.
  std::function<FocusShadowModel()> focusModel = [] { return FocusShadowModel{}; };
  bool isFinishStep = false;

  bool Holds() const { return condition && condition(); }
  // Hides the focus shadow.
  void Finish() const;
};

// The built-in step table: set 0 runs in the lobby, set 1 in the battle.
class TutorialConfig {
 public:
  static constexpr int kLobbySet = 0;
  static constexpr int kBattleSet = 1;
  // Drag steps wait this long after the previous shadow went away, so two
  // hints never follow each other without a moment of play between them.
  static constexpr float kShadowRestSeconds = 2;
  // The battle's milestone is explained once half the enemies are beaten.
  static constexpr float kHalfEnemyProgress = 0.5f;
  // The battle points are explained once the first of them are won.
  static constexpr const char* kBattlePointsFlag = "tutorial_battlePoints";
  static constexpr int kBattlePointsStep = 20;

  // Set number to its ordered steps; built once, on first use.
  static const HashTable<int, std::vector<TutorialStep>>& steps();
  // Analytics step number to the name reported with it.
  static const HashTable<int, std::string>& analyticsNames();
  // The steps of one set (empty for a set that does not exist).
  static std::vector<TutorialStep> StepsOf(int set);
  // Of the lessons a battle's data waits for before it may end, those its
  // hints will ask for in the battle about to start: none while the
  // tutorial is off or skipped or once the first world has been won in.
  // A name that is no lesson is dropped with a complaint.
  static std::vector<std::string> LessonsToCome(const std::vector<std::string>& wanted);
};

}  // namespace drumfield

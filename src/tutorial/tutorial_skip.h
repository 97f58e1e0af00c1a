#pragma once
#include <string>
#include <vector>

namespace drumfield {

// Ways out of the tutorial: the player's "Skip tutorial" and the
// development option `--no-tutorial`.
class TutorialSkip {
 public:
  static constexpr const char* kNoTutorialFlag = "--no-tutorial";
  static constexpr const char* kUsage = "                 [--no-tutorial]\n";
  // Set by Skip, so the reward-track steps stay down too.
  static constexpr const char* kSkippedFlag = "tutorial_skipped";

  // Records every flag and raises every statistic the step conditions read
  // just far enough that no step of either set shows again.
  static void Skip();
  static bool IsSkipped();
  // Takes every `--no-tutorial` out of `args`; true when there was one.
  static bool TakeNoTutorial(std::vector<std::string>& args);
};

}  // namespace drumfield

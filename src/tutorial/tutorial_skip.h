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
  // The player's choice, kept for whoever asks later.
  static constexpr const char* kSkippedFlag = "tutorial_skipped";

  // Records the tutorial's own flags and nothing else: one per step set,
  // which every step of that set reads, and the skip itself. No statistic
  // changes: the first battle after skipping is still the first.
  static void Skip();
  static bool IsSkipped();
  // The flag that takes down every step of `set`, and whether it is set.
  static std::string SetSkippedFlag(int set);
  static bool IsSetSkipped(int set);
  // Takes every `--no-tutorial` out of `args`; true when there was one.
  static bool TakeNoTutorial(std::vector<std::string>& args);
};

}  // namespace drumfield

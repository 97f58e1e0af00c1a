/*
 * Records a tutorial skip as statistics flags, one for each step set and one overall, and strips
 * the no-tutorial switch from an argument list.
 */
#include "src/tutorial/tutorial_skip.h"

#include <algorithm>

#include "src/economy/statistics.h"
#include "src/tutorial/tutorial_step.h"

namespace drumfield {

void TutorialSkip::Skip() {
  for (int set : {TutorialConfig::kLobbySet, TutorialConfig::kBattleSet}) Statistics::RegisterFlag(SetSkippedFlag(set));
  Statistics::RegisterFlag(kSkippedFlag);
}

bool TutorialSkip::IsSkipped() { return Statistics::GetFlag(kSkippedFlag); }

// These names are the keys of the recorded flags, so renaming one loses earlier skips of that set.
// Set 7 would give "tutorial_set7Skipped".
std::string TutorialSkip::SetSkippedFlag(int set) {
  switch (set) {
    case TutorialConfig::kLobbySet: return "tutorial_lobbySkipped";
    case TutorialConfig::kBattleSet: return "tutorial_battleSkipped";
  }
  return "tutorial_set" + std::to_string(set) + "Skipped";
}

// A profile skipped by an older version holds only the skip itself.
bool TutorialSkip::IsSetSkipped(int set) { return Statistics::GetFlag(SetSkippedFlag(set)) || IsSkipped(); }

// Removes every occurrence; a changed size tells that there was one.
bool TutorialSkip::TakeNoTutorial(std::vector<std::string>& args) {
  const auto before = args.size();
  args.erase(std::remove(args.begin(), args.end(), std::string(kNoTutorialFlag)), args.end());
  return args.size() != before;
}

}  // namespace drumfield

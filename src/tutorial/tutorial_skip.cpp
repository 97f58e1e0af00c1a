#include "src/tutorial/tutorial_skip.h"

#include <algorithm>

#include "src/economy/resource_id.h"
#include "src/economy/statistics.h"

namespace drumfield {

namespace {
constexpr const char* kExplanationFlags[] = {"tutorial_leader",   "tutorial_leaderHealth", "tutorial_heroes",
                                             "tutorial_spells",   "tutorial_allMana",      "tutorial_unitMana",
                                             "tutorial_milestone"};
// The lobby's card steps hold only while exactly one battle was won.
constexpr double kWinsPastTutorial = 2;
// The second drag step holds up to one placed unit.
constexpr double kSpawnsPastTutorial = 2;

void RaiseTo(StatisticsType type, double least) {
  const double now = Statistics::Get(type);
  if (now < least) Statistics::Register(type, least - now);
}
}  // namespace

void TutorialSkip::Skip() {
  for (const char* flag : kExplanationFlags) Statistics::RegisterFlag(flag);
  Statistics::RegisterFlag(kSkippedFlag);
  RaiseTo(StatisticsType::StartBattle, 1);
  RaiseTo(StatisticsType::Win, kWinsPastTutorial);
  RaiseTo(StatisticsType::SpawnUnit, kSpawnsPastTutorial);
  for (ResourceId spell : {ResourceId::MeteorFall, ResourceId::LionShield}) {
    if (Statistics::GetSpawns(spell) <= 0) Statistics::RegisterSpawn(spell);
  }
}

bool TutorialSkip::IsSkipped() { return Statistics::GetFlag(kSkippedFlag); }

bool TutorialSkip::TakeNoTutorial(std::vector<std::string>& args) {
  const auto before = args.size();
  args.erase(std::remove(args.begin(), args.end(), std::string(kNoTutorialFlag)), args.end());
  return args.size() != before;
}

}  // namespace drumfield

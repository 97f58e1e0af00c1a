/*
 * Ties each lesson to a card and a name, and works out from the battle core when it is due and
 * which cell it points at. It keeps no state: progress is read from the core's play counts, and
 * the caller supplies the pause between hints as `rested`. Due and Target are separate questions,
 * so a due lesson may still have no cell.
 */
#include "src/tutorial/battle_lessons.h"

#include "src/battle/battle_core.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"

namespace drumfield {

namespace {

constexpr float kFullEnemyProgress = 1;

bool LeaderTargetNearFront(const BattleCore& core) {
  const LocationData& location = core.Location();
  const UnitData* leader = location.GetLeader();
  // Without a leader, or without a target for it, the meteor lesson keeps waiting.
  if (!leader) return false;
  const TargetData target = location.GetTargetForMe(*leader);
  return target.target && PathFinder::Distance({0, location.battleFront}, target.position) <= BattleLessons::kMeteorReachRows;
}

}  // namespace

ResourceId BattleLessons::Card(Lesson lesson) {
  switch (lesson) {
    case Lesson::Peasant: return ResourceId::Peasant;
    case Lesson::Archer: return ResourceId::Archer;
    case Lesson::Meteor: return ResourceId::MeteorFall;
    case Lesson::Shield: return ResourceId::LionShield;
  }
  return ResourceId::None;
}

const char* BattleLessons::Name(Lesson lesson) {
  switch (lesson) {
    case Lesson::Peasant: return "spawn_peasant";
    case Lesson::Archer: return "spawn_archer";
    case Lesson::Meteor: return "spell_meteorfall";
    case Lesson::Shield: return "spell_shield";
  }
  return "";
}

// The reverse of Name, by comparing with each lesson in kAll; an unknown name gives no lesson.
std::optional<Lesson> BattleLessons::Named(std::string_view name) {
  for (Lesson lesson : kAll)
    if (name == Name(lesson)) return lesson;
  return std::nullopt;
}

bool BattleLessons::Due(Lesson lesson, const BattleCore& core, bool rested) {
  if (!core.IsRunning() || !core.CanAfford(Card(lesson))) return false;
  const int meteors = core.PlaysOf(ResourceId::MeteorFall);
  switch (lesson) {
    // Any unit played ends this lesson, not just the Peasant, and `rested` is ignored because no
    // hint comes before it.
    case Lesson::Peasant: return core.UnitsPlayed() == 0;
    // Straight after the Peasant, so the two meet the enemy together.
    case Lesson::Archer:
      return rested && core.PlaysOf(ResourceId::Peasant) > 0 && core.PlaysOf(ResourceId::Archer) == 0;
    case Lesson::Meteor:
      return rested && meteors == 0 && core.EnemyProgress() < kFullEnemyProgress && LeaderTargetNearFront(core);
    // The shield waits for a meteor play and for a friendly unit, found by the same query Target
    // uses for the cell.
    case Lesson::Shield:
      return rested && meteors > 0 && core.PlaysOf(ResourceId::LionShield) == 0 &&
             core.EnemyProgress() < kFullEnemyProgress && core.NearestToFront(kPlayerTeam).has_value();
  }
  return false;
}

std::optional<engine::Int2> BattleLessons::Target(Lesson lesson, const BattleCore& core) {
  switch (lesson) {
    case Lesson::Peasant:
    case Lesson::Archer: return core.FreeCellAheadOfLeader();
    case Lesson::Meteor: return core.NearestToFront(kEnemyTeam);
    case Lesson::Shield: return core.NearestToFront(kPlayerTeam);
  }
  return std::nullopt;
}

}  // namespace drumfield

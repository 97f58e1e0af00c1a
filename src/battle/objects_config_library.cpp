/*
 * Builds the unit catalogue, the shared behaviours and the sound lists as function-local statics,
 * each on its first call, and hands them out by const reference. Two tables are in play: Find
 * reads the built-in catalogue, while Definition and PeekDefinition read the configuration in use.
 * ReattachBehaviours joins the two by copying the catalogue's callbacks onto the definitions of
 * another table. CollectTargets runs a definition's target test cell by cell, and the tests
 * supplied here both go through AddTeamAt.
 */
#include "src/battle/objects_config_library.h"

#include "src/battle/buffs_library.h"
#include "src/battle/unit_catalogue.h"
#include "src/battle/units_config.h"

namespace drumfield {

using engine::Int2;

namespace {

constexpr Int2 kPlayerFacing{0, 1};

// Returns true when at least one targets.Add call did, so a cell whose matching units were all
// refused gives false, just like a cell with no objects.
bool AddTeamAt(BattleLocation& location, Int2 pos, UnitTargets& targets, bool friends) {
  const CellObjects* objects = location.GetObjects(pos);
  if (!objects) return false;
  bool added = false;
  for (BattleUnit* unit : *objects) {
    // With friends false, a player unit gives true != false and is skipped; with friends true it
    // gives true != true and goes on to Add.
    if ((unit->teamID == kPlayerTeam) != friends) continue;
    if (targets.Add(unit)) added = true;
  }
  return added;
}

}  // namespace

const UnitConfigTable& ObjectsConfigLibrary::configs() {
  BuffsLibrary::Buffs();  // the spells read the buffs' formulas
  static const UnitConfigTable configs = BuildUnitCatalogue();
  return configs;
}

const CanBeApplied& ObjectsConfigLibrary::anyEnemy() {
  static const CanBeApplied test = [](BattleLocation& location, ResourceId, Int2 pos, UnitTargets& targets) {
    return AddTeamAt(location, pos, targets, false);
  };
  return test;
}

const CanBeApplied& ObjectsConfigLibrary::anyFriend() {
  static const CanBeApplied test = [](BattleLocation& location, ResourceId, Int2 pos, UnitTargets& targets) {
    return AddTeamAt(location, pos, targets, true);
  };
  return test;
}

const OnActAimed& ObjectsConfigLibrary::spawnUnit() {
  static const OnActAimed act = [](BattleLocation& location, ResourceId oid, int level, Int2 pos) {
    const Int2 free = location.FindFreePositionNearPoint(pos, oid);
    BattleUnit* unit = location.SpawnUnit(free, oid, level, kPlayerTeam, kPlayerFacing);
    BattleWorld& world = location.GetWorld();
    // SpawnUnit may give no unit, in which case the effect plays at the free cell that was chosen
    // for it.
    world.Fx("spawn2", unit ? unit->position : free);
    world.PlaySound("spawn2");
    return true;
  };
  return act;
}

const std::vector<std::string>& ObjectsConfigLibrary::critterDamage() {
  static const std::vector<std::string> sounds{"common/damage1", "common/damage2", "common/damage3",
                                               "common/damage4", "common/damage5"};
  return sounds;
}

const std::vector<std::string>& ObjectsConfigLibrary::whooshSounds() {
  static const std::vector<std::string> sounds{"common/swing1", "common/swing2", "common/swing3", "common/swing4",
                                               "common/swing5"};
  return sounds;
}

const std::vector<std::string>& ObjectsConfigLibrary::woodenDamage() {
  static const std::vector<std::string> sounds{"tree/damage1", "tree/damage2", "tree/damage3", "tree/damage4",
                                               "tree/damage5"};
  return sounds;
}

const std::vector<std::string>& ObjectsConfigLibrary::woodenDie() {
  static const std::vector<std::string> sounds{"tree/die1", "tree/die2", "tree/die3", "tree/die4", "tree/die5"};
  return sounds;
}

UnitTargets ObjectsConfigLibrary::CollectTargets(BattleLocation& location, ResourceId oid,
                                                 const UnitConfig& definition, Int2 pos) {
  UnitTargets targets;
  if (!definition.canBeApplied) return targets;
  // Mask entries are offsets from pos: with pos (4, 2), the offset (1, 0) tests cell (5, 2). The
  // test's return value is ignored, as the result is gathered in targets.
  for (Int2 offset : definition.mask) definition.canBeApplied(location, oid, pos + offset, targets);
  return targets;
}

std::shared_ptr<UnitConfig> ObjectsConfigLibrary::Find(ResourceId id) {
  const auto* found = configs().Find(id);
  return found ? *found : nullptr;
}

std::shared_ptr<UnitConfig> ObjectsConfigLibrary::Definition(ResourceId id) {
  const auto* found = UnitsConfigInUse().units.Find(id);
  return found ? *found : nullptr;
}

const UnitConfig* ObjectsConfigLibrary::PeekDefinition(ResourceId id) {
  const auto* found = UnitsConfigInUse().units.Find(id);
  return found ? found->get() : nullptr;
}

std::vector<ResourceId> ObjectsConfigLibrary::ReattachBehaviours(UnitConfigTable& table) {
  std::vector<ResourceId> dropped;
  for (ResourceId id : table.Keys()) {
    auto builtIn = Find(id);
    std::shared_ptr<UnitConfig>& definition = table[id];
    // An entry that is present but holds a null definition is dropped too, since there is nothing
    // to attach to. The reference into the table must not be used after Remove, hence the
    // continue.
    if (!builtIn || !definition) {
      dropped.push_back(id);
      table.Remove(id);
      continue;
    }
    // The two callbacks are replaced and the other fields keep the values they had in the table.
    definition->canBeApplied = builtIn->canBeApplied;
    definition->act = builtIn->act;
  }
  return dropped;
}

}  // namespace drumfield

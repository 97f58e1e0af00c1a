#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_services.h"
#include "src/battle/unit_config.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// The built-in catalogue of every unit and spell that can appear in a
// battle, with the behaviour references its definitions share. Built on
// first use (after the buff library) and never changed afterwards; the
// table itself is in unit_catalogue.h, what spells do in spell_actions.h.
class ObjectsConfigLibrary {
 public:
  // The 34 definitions, spells first, in catalogue order.
  static const UnitConfigTable& configs();

  // Target tests: every unit at the cell that is not / is on the player's team.
  static const CanBeApplied& anyEnemy();
  static const CanBeApplied& anyFriend();
  // Places a player unit near the dropped cell.
  static const OnActAimed& spawnUnit();

  static const std::vector<std::string>& critterDamage();
  static const std::vector<std::string>& whooshSounds();
  static const std::vector<std::string>& woodenDamage();
  static const std::vector<std::string>& woodenDie();

  // The built-in definition of an id, or none.
  static std::shared_ptr<UnitConfig> Find(ResourceId id);

  // The definition of an id in the definitions in use (the Units
  // configuration, the same objects the card screens read), or none.
  static std::shared_ptr<UnitConfig> Definition(ResourceId id);
  // The same definition, read without taking a share of it, for the battle's
  // many lookups: the definitions outlive every battle, and battles on
  // several threads taking shares of one definition would all write its count.
  static const UnitConfig* PeekDefinition(ResourceId id);

  // Gives definitions read from a document the catalogue's behaviour
  // references back; ids the catalogue does not know are dropped and returned.
  static std::vector<ResourceId> ReattachBehaviours(UnitConfigTable& table);

  // Every unit the target test finds over the definition's mask around `pos`.
  static UnitTargets CollectTargets(BattleLocation& location, ResourceId oid, const UnitConfig& definition,
                                    engine::Int2 pos);
};

}  // namespace drumfield

#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_services.h"
#include "src/battle/json_vec3.h"
#include "src/battle/unit_enums.h"
#include "src/battle/world_id.h"
#include "src/economy/resource_id.h"
#include "src/economy/resources_formula.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

// Adds to `targets` every unit at `pos` the card may affect; returns whether it added any.
using CanBeApplied =
    std::function<bool(BattleLocation& location, ResourceId oid, engine::Int2 pos, UnitTargets& targets)>;
// Performs the card at `pos` with the card's level; false: nothing happened
// and the card is not consumed.
using OnActAimed = std::function<bool(BattleLocation& location, ResourceId oid, int level, engine::Int2 pos)>;

struct AnimationConfig {
  // Frames per direction.
  int frames = 12;
  // Facing steps between straight up and straight down.
  int angles = 4;
  float angleOffset = 0;
  float frameRate = 0.1f;
  // true: loops; false: stops on its last frame.
  bool cycled = true;

  bool operator==(const AnimationConfig&) const = default;

  DRUMFIELD_RECORD(AnimationConfig, void, frames, angles, angleOffset, frameRate, cycled)
};

struct SpriteConfig {
  HashTable<AnimationType, AnimationConfig> animations;

  SpriteConfig();

  DRUMFIELD_RECORD(SpriteConfig, void, animations)
};

// How a stat is shown on the card screens.
struct StatConfig {
  // A row of boxes instead of a number.
  bool boxed = true;
  int max = 5;
  bool percents = false;
  engine::Rgba color{1, 0.7f, 0, 1};

  bool operator==(const StatConfig&) const = default;

  DRUMFIELD_RECORD(StatConfig, void, boxed, max, percents, color)
};

// One line of a card's stat sheet.
struct StatData {
  StatId stat = StatId::None;
  double current = 0;
  // Value at the next level minus the current one.
  double upgradeBonus = 0;

  bool operator==(const StatData&) const = default;
};

// Footprints and view offsets shared by definitions.
struct UnitMasks {
  static const std::vector<engine::Int2>& mask2x2();
  static const std::vector<engine::Int2>& mask3x3();
  // The anchor first, then its eight neighbours; spells walk it in this order.
  static const std::vector<engine::Int2>& radius3x3();
  static constexpr engine::Vec3 offset2x2{1, 0, 1};
  static constexpr engine::Vec3 offset3x3{1.5f, 0, 1.5f};
};

// The static definition of everything that can appear on the battle grid.
// `canBeApplied` and `act` are code: documents do not carry them, and a
// definition read from a document gets them back from the catalogue by id.
struct UnitConfig {
  bool isHero = false;
  // The world whose unlocking makes the card available.
  WorldId unlockWorld = WorldId::Grimwald;
  // None: melee; otherwise each attack flies as a projectile of that kind.
  BulletType bulletType = BulletType::None;
  // Upgrade price at level L; the Part entry is paid in cards of this unit.
  ResourcesFormula<ResourceId> price = DefaultPrice();
  ResourceId rarity = ResourceId::Common;
  CanBeApplied canBeApplied;
  OnActAimed act;
  std::vector<std::string> damageSounds;
  std::vector<std::string> dieSounds;
  std::vector<std::string> warcrySounds;
  std::vector<std::string> whooshSounds;
  // Added to the view's scene position.
  engine::Vec3 offset{0, 0, 0};
  double manaPrice = kDefaultManaPrice;
  // What the unit may attack: any overlap qualifies.
  std::set<UnitTag> anyTagToAttack;
  // A target whose tags are a subset of one combination qualifies.
  std::vector<std::set<UnitTag>> tagCombosToAttack;
  ResourcesFormula<StatId> stats = DefaultStats();
  std::set<UnitTag> tags;
  // Animation settings per level; the views use the first entry.
  std::vector<SpriteConfig> spriteConfigLevels;
  // Cells covered, relative to the anchor cell, in walking order.
  std::vector<engine::Int2> mask{{0, 0}};

  static constexpr double kDefaultManaPrice = 3;

  // The catalogue's anyEnemy and spawnUnit are bound on construction.
  UnitConfig();

  bool HasTag(UnitTag tag) const { return tags.contains(tag); }

  // Gold: 2 + 50 x 1.5^L; Part: 3 + 3 x 1.5^L.
  static ResourcesFormula<ResourceId> DefaultPrice();
  // Health: 10 + 5 x L; Damage: 1 + L.
  static ResourcesFormula<StatId> DefaultStats();

  DRUMFIELD_RECORD(UnitConfig, void, isHero, unlockWorld, bulletType, price, rarity, damageSounds, dieSounds,
                   warcrySounds, whooshSounds, offset, manaPrice, anyTagToAttack, tagCombosToAttack, stats, tags,
                   spriteConfigLevels, mask)
};

using UnitConfigTable = HashTable<ResourceId, std::shared_ptr<UnitConfig>>;

}  // namespace drumfield

#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The numbers are saved in documents and must not change.
enum class StatId : int32_t {
  None = 0,
  Health = 1,
  Attack = 2,
  Defense = 3,
  Damage = 4,
  CritChance = 5,
  CritValue = 6,
  Range = 7,
  Speed = 8,
  Healing = 9,
  Cooldown = 10,
  Duration = 11,
  Reflection = 12,
};

enum class UnitTag : int32_t {
  None = 0,
  Building = 1,
  Warrior = 2,
  Critter = 3,
  Resource = 4,
  Range = 5,
  Digger = 6,
  Leader = 7,
  Attacker = 8,
  Spell = 9,
};

enum class AnimationType : int32_t {
  None = 0,
  Idle = 1,
  Walk = 2,
  Attack = 3,
  Bear = 4,
};

enum class BulletType : int32_t {
  None = 0,
  Arrow = 1,
  Fireball = 2,
  Blueball = 3,
};

enum class Race : int32_t {
  None = 0,
  Orc = 1,
  Human = 2,
};

DRUMFIELD_ENUM(StatId, None, Health, Attack, Defense, Damage, CritChance, CritValue, Range, Speed, Healing, Cooldown, Duration, Reflection)

DRUMFIELD_ENUM(UnitTag, None, Building, Warrior, Critter, Resource, Range, Digger, Leader, Attacker, Spell)

DRUMFIELD_ENUM(AnimationType, None, Idle, Walk, Attack, Bear)

DRUMFIELD_ENUM(BulletType, None, Arrow, Fireball, Blueball)

DRUMFIELD_ENUM(Race, None, Orc, Human)

}  // namespace drumfield

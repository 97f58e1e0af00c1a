#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// The numbers are saved in documents and must not change.
DRUMFIELD_ENUM_CLASS(StatId, int32_t,
    None, Health, Attack, Defense, Damage, CritChance, CritValue, Range, Speed, Healing, Cooldown,
    Duration, Reflection)

DRUMFIELD_ENUM_CLASS(UnitTag, int32_t,
    None, Building, Warrior, Critter, Resource, Range, Digger, Leader, Attacker, Spell)

DRUMFIELD_ENUM_CLASS(AnimationType, int32_t, None, Idle, Walk, Attack, Bear)

DRUMFIELD_ENUM_CLASS(BulletType, int32_t, None, Arrow, Fireball, Blueball)

DRUMFIELD_ENUM_CLASS(Race, int32_t, None, Orc, Human)

}  // namespace drumfield

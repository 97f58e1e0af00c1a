#include "src/battle/buffs_library.h"

namespace drumfield {

namespace {

// Rage's extra damage at level 1, and what each level multiplies it by: a
// unit's damage grows by half a level, so a raged unit of any level hits
// about twice as hard.
constexpr double kRageDamage = 7;
constexpr double kRageDamageGrowth = 1.5;

std::shared_ptr<Formula> RageDamage() {
  return std::make_shared<Formula>(Formula::Grown(kRageDamage, kRageDamageGrowth));
}

BuffTable BuildBuffs() {
  BuffTable buffs;

  auto shield = std::make_shared<BuffConfig>();
  shield->effect = "shield";
  shield->stats.Set(StatId::Reflection, std::make_shared<Formula>(Formula::Linear(25, 3)));
  shield->stats.Set(StatId::Duration, std::make_shared<Formula>(Formula::Linear(10, 1)));
  buffs.Set(BuffId::Shield, shield);

  auto freeze = std::make_shared<BuffConfig>();
  freeze->stats.Set(StatId::Duration, std::make_shared<Formula>(Formula::Linear(3, 0.5)));
  freeze->unitColor = engine::Rgba{0.3f, 0.3f, 0.8f, 1};
  freeze->receiver = &BuffsLibrary::BreakFreezeOnDamage;
  buffs.Set(BuffId::Freeze, freeze);

  auto rage = std::make_shared<BuffConfig>();
  rage->stats.Set(StatId::Duration, std::make_shared<Formula>(Formula::Linear(3, 0.5)));
  rage->stats.Set(StatId::Damage, RageDamage());
  rage->unitColor = engine::Rgba{0.8f, 0, 0, 1};
  rage->receiver = &BuffsLibrary::BreakFreezeOnDamage;
  buffs.Set(BuffId::Rage, rage);

  return buffs;
}

}  // namespace

const BuffTable& BuffsLibrary::Buffs() {
  static const BuffTable buffs = BuildBuffs();
  return buffs;
}

std::shared_ptr<BuffConfig> BuffsLibrary::Find(BuffId id) {
  const auto* found = Buffs().Find(id);
  return found ? *found : nullptr;
}

void BuffsLibrary::BreakFreezeOnDamage(WorldEvent& ev) {
  if (ev.target && ev.stats[StatId::Damage] > 0) ev.target->RemoveBuff(BuffId::Freeze);
}

}  // namespace drumfield

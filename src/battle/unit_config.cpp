/*
 * Supplies the defaults that a card definition starts from: animations, footprints, upgrade
 * prices, stats and the two behaviours. A new UnitConfig is usable at once, because its
 * constructor binds the behaviours and its member initialisers call the default formulas. The
 * footprints are built on first use and handed out by reference, so callers share one list.
 */
#include "src/battle/unit_config.h"

#include "src/battle/objects_config_library.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

SpriteConfig::SpriteConfig() {
  animations.Set(AnimationType::Idle, AnimationConfig{});
  animations.Set(AnimationType::Walk, AnimationConfig{});
  AnimationConfig attack;
  // Idle and walk keep the looping default; an attack plays once and holds its last frame.
  attack.cycled = false;
  animations.Set(AnimationType::Attack, attack);
}

const std::vector<engine::Int2>& UnitMasks::mask2x2() {
  static const std::vector<engine::Int2> mask{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  return mask;
}

const std::vector<engine::Int2>& UnitMasks::mask3x3() {
  static const std::vector<engine::Int2> mask = [] {
    std::vector<engine::Int2> cells;
    // Row by row with x changing fastest: (0,0), (1,0), (2,0), (0,1) and so on. The anchor is a
    // corner here, while in radius3x3 it is the centre.
    for (int y = 0; y <= 2; ++y)
      for (int x = 0; x <= 2; ++x) cells.push_back({x, y});
    return cells;
  }();
  return mask;
}

const std::vector<engine::Int2>& UnitMasks::radius3x3() {
  static const std::vector<engine::Int2> mask{{0, 0}, {1, 0},  {-1, 0}, {0, 1},  {1, 1},
                                              {-1, 1}, {0, -1}, {1, -1}, {-1, -1}};
  return mask;
}

UnitConfig::UnitConfig() : canBeApplied(ObjectsConfigLibrary::anyEnemy()), act(ObjectsConfigLibrary::spawnUnit()) {}

ResourcesFormula<ResourceId> UnitConfig::DefaultPrice() {
  // At level 2 the power is 1.5 x 1.5 = 2.25, so gold is 2 + 50 x 2.25 = 114.5 and parts are 3 + 3
  // x 2.25 = 9.75, before any rounding.
  auto exponential = [](double offset, double multiplier) {
    Formula formula;
    formula.offset = offset;
    formula.exponentialFunctionMultiplier = multiplier;
    formula.exponentialFunctionBase = 1.5;
    formula.exponentialFunctionPowerMultiplier = 1;
    return formula;
  };
  ResourcesFormula<ResourceId> price;
  price.Set(ResourceId::Gold, std::make_shared<Formula>(exponential(2, 50)));
  price.Set(ResourceId::Part, std::make_shared<Formula>(exponential(3, 3)));
  return price;
}

ResourcesFormula<StatId> UnitConfig::DefaultStats() {
  ResourcesFormula<StatId> stats;
  // A level 3 unit gets 10 + 5 x 3 = 25 health and 1 + 3 = 4 damage.
  stats.Set(StatId::Health, std::make_shared<Formula>(Formula::Linear(10, 5)));
  stats.Set(StatId::Damage, std::make_shared<Formula>(Formula::Linear(1, 1)));
  return stats;
}

DRUMFIELD_RECORD_DEFINE(AnimationConfig)
DRUMFIELD_RECORD_DEFINE(SpriteConfig)
DRUMFIELD_RECORD_DEFINE(StatConfig)
DRUMFIELD_RECORD_DEFINE(UnitConfig)

}  // namespace drumfield

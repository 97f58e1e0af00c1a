#include "src/campaign/cell_force.h"

#include "src/battle/units_config.h"
#include "src/framework/core/rounding.h"

namespace drumfield::CellForce {

double Of(const std::vector<EnemySpawnInfo>& enemies, int totalChunks) {
  UnitsConfig& units = UnitsConfigInUse();
  double force = 0;
  for (const EnemySpawnInfo& enemy : enemies) {
    const auto definition = units.Get(enemy.unit);
    if (!definition) continue;
    const auto stats = definition->stats.Calculate(enemy.level);
    const double* health = stats.Find(StatId::Health);
    const double* damage = stats.Find(StatId::Damage);
    if (!health || !damage) continue;
    force += *health * enemy.count * *damage;
  }
  // A cell without pieces still has a force: its enemies stand on one field.
  return RoundHalfToEven(force / (totalChunks > 0 ? totalChunks : 1));
}

}  // namespace drumfield::CellForce

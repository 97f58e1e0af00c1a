#include "src/battle/buff_data.h"

#include "src/battle/units_config.h"

namespace drumfield {

std::shared_ptr<BuffData> BuffData::Create(BuffId buffId, int level) {
  auto buff = std::make_shared<BuffData>();
  buff->id = buffId;
  if (auto config = UnitsConfigInUse().buffs.Find(buffId); config && *config) {
    buff->stats = (*config)->stats.Calculate(level);
  }
  return buff;
}

std::shared_ptr<const BuffConfig> BuffData::Config() const {
  const auto* config = UnitsConfigInUse().buffs.Find(id);
  return config ? *config : nullptr;
}

void BuffData::UpdateTime(float deltaTime) {
  time_ += deltaTime;
  const double* duration = stats.Find(StatId::Duration);
  const double lifetime = duration ? *duration : 0;
  // Held while the duration is not exceeded: a 11 second buff is still held at 11.
  if (lifetime < time_ && parent) parent->RemoveBuff(id);
}

}  // namespace drumfield

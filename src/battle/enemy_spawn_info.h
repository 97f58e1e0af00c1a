#pragma once
#include "src/economy/resource_id.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

// One line of a campaign cell's enemy list: `count` enemies of `unit` at `level`.
struct EnemySpawnInfo {
  ResourceId unit = ResourceId::None;
  int level = 1;
  int count = 1;

  bool operator==(const EnemySpawnInfo&) const = default;

  DRUMFIELD_RECORD(EnemySpawnInfo, void, unit, level, count)
};

}  // namespace drumfield

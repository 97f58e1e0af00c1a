/*
 * Expands the definition macro that completes EnemySpawnInfo's JSON record from the header.
 */
#include "src/battle/enemy_spawn_info.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

DRUMFIELD_RECORD_DEFINE(EnemySpawnInfo)

}  // namespace drumfield

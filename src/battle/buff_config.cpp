/*
 * Defines the document record support that BuffConfig declares in its header.
 */
#include "src/battle/buff_config.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

DRUMFIELD_RECORD_DEFINE(BuffConfig)

}  // namespace drumfield

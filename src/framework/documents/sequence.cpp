/*
 * Defines the record support through which the counter is saved.
 */
#include "src/framework/documents/sequence.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

DRUMFIELD_RECORD_DEFINE(Sequence)

}  // namespace drumfield

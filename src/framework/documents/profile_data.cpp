/*
 * Defines the record support of both profile classes in one place.
 */
#include "src/framework/documents/profile_data.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

DRUMFIELD_RECORD_DEFINE(BaseProfileData)
DRUMFIELD_RECORD_DEFINE(ProfileData)

}  // namespace drumfield

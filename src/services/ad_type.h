#pragma once
#include "src/framework/documents/json_record.h"

namespace drumfield {

// The advertisement formats a provider may serve.
DRUMFIELD_ENUM_CLASS(AdType, int, None, Rewarded, Banner, Interstitial)

}  // namespace drumfield

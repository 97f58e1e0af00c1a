#pragma once
#include "src/framework/documents/json_record.h"

namespace drumfield {

// The advertisement formats a provider may serve.
enum class AdType { None = 0, Rewarded = 1, Banner = 2, Interstitial = 3 };
DRUMFIELD_ENUM(AdType, None, Rewarded, Banner, Interstitial)

}  // namespace drumfield

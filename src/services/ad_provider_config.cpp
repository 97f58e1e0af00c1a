/*
 * Picks the advertisement unit id for a format: a release build takes a non-empty entry of adIds,
 * and every other case falls through to debugIds, then to an empty string.
 */
#include "src/services/ad_provider_config.h"

#include "src/framework/modules/game.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

std::string AdProviderConfig::GetAdId(AdType type) const { return GetAdId(type, Game::IsDebug()); }

std::string AdProviderConfig::GetAdId(AdType type, bool debug) const {
  if (!debug) {
    if (const std::string* id = adIds.Find(type); id && !id->empty()) return *id;
  }
  const std::string* id = debugIds.Find(type);
  return id ? *id : std::string();
}

DRUMFIELD_RECORD_DEFINE(AdProviderConfig)
DRUMFIELD_RECORD_DEFINE(AdProviderData)

}  // namespace drumfield

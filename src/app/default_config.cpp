/*
 * Asks a configuration document for five record types in turn. The returned records are dropped:
 * the calls are made for their effect on the document, and their order counts.
 */
#include "src/app/default_config.h"

#include "src/economy/glory_path.h"
#include "src/economy/shop.h"
#include "src/framework/documents/config_data.h"
#include "src/services/admob.h"
#include "src/services/appmetrica.h"
#include "src/services/appsflyer.h"

namespace drumfield {

void AddDefaultConfigRecords(ConfigData& document) {
  document.GetConfigFor<AppmetricaConfig>();
  document.GetConfigFor<AppsflyerConfig>();
  document.GetConfigFor<AdmobConfig>();
  document.GetConfigFor<ShopConfig>();
  document.GetConfigFor<GloryPathConfig>();
}

}  // namespace drumfield

// The module classes of the game, in registry order. This order is the order
// in which the module list is walked, and decides which of several ready
// modules starts first.
#include "src/app/module_registry.h"

#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/glory_path.h"
#include "src/economy/lucky_wheel.h"
#include "src/economy/player_resources.h"
#include "src/economy/shop.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/text/localization.h"
#include "src/framework/modules/log.h"
#include "src/framework/audio/music.h"
#include "src/framework/modules/rx.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/audio/sound.h"
#include "src/framework/modules/splash_redirector.h"
#include "src/services/admob.h"
#include "src/services/analytics.h"
#include "src/services/appmetrica.h"
#include "src/services/appsflyer.h"
#include "src/services/custom_gameplay_notifications.h"
#include "src/services/game_play_time_analytics.h"
#include "src/services/monetization.h"
#include "src/services/notifications.h"
#include "src/tutorial/cutscenes.h"

namespace drumfield {

// Builds a new list on each call, so the caller owns it; NewGame() moves it into the context,
// while tests can hand the other overload a list of their own. The names run alphabetically twice,
// from Admob to SplashRedirector and from Analytics to WorldMap. Sorting them into one run would
// therefore change the start order: Shop now stands ahead of Chests and wins when both are ready,
// but a sorted list would put Chests first. Place a new module by when it should start, not by its
// name. A module class left out of this list is not passed on by NewGame().
std::vector<ModuleFactory> GameModules() {
  return {
      ModuleFactory::Of<Admob>(),
      ModuleFactory::Of<AssetDB>(),
      ModuleFactory::Of<LocalConfig>(),
      ModuleFactory::Of<LocalProfile>(),
      ModuleFactory::Of<Localization>(),
      ModuleFactory::Of<Log>(),
      ModuleFactory::Of<LuckyWheel>(),
      ModuleFactory::Of<Monetization>(),
      ModuleFactory::Of<Music>(),
      ModuleFactory::Of<PlayerResources>(),
      ModuleFactory::Of<Rx>(),
      ModuleFactory::Of<SceneLoader>(),
      ModuleFactory::Of<Shop>(),
      ModuleFactory::Of<Sound>(),
      ModuleFactory::Of<SplashRedirector>(),
      ModuleFactory::Of<Analytics>(),
      ModuleFactory::Of<Appmetrica>(),
      ModuleFactory::Of<Appsflyer>(),
      ModuleFactory::Of<Chests>(),
      ModuleFactory::Of<CustomGameplayNotifications>(),
      ModuleFactory::Of<Cutscenes>(),
      ModuleFactory::Of<GamePlayTimeAnalytics>(),
      ModuleFactory::Of<GloryPath>(),
      ModuleFactory::Of<Notifications>(),
      ModuleFactory::Of<Statistics>(),
      ModuleFactory::Of<Units>(),
      ModuleFactory::Of<WorldMap>(),
  };
}

}  // namespace drumfield

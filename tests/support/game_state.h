#pragma once
#include <functional>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "src/campaign/world_map.h"
#include "src/framework/modules/game.h"
#include "engine/sdk/ad_network.h"
#include "src/economy/reward_collector.h"
#include "src/services/monetization.h"
#include "src/battle_ui/drag_to_world.h"
#include "src/framework/audio/music.h"
#include "src/framework/audio/sound.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/asset_db.h"
#include "src/framework/modules/rx.h"
#include "src/framework/modules/scene_loader.h"
#include "src/framework/modules/splash_redirector.h"
#include "src/framework/text/localization.h"

namespace testing_support {

// The game's process-wide services as a fresh process has them: no
// messages or subscribers, neither document loaded, no texts, cached assets,
// sounds or music, no scene-load listeners, no splash visit, no card drag and
// the ad network's defaults. The module registry is each test's own choice
// (Game::ResetForTests), and a battle's state goes with its battle.
inline void ResetGameState() {
  drumfield::Rx::ResetForTests();
  drumfield::LocalConfig::ResetStateForTests();
  drumfield::LocalProfile::ResetStateForTests();
  drumfield::Localization::ResetStateForTests();
  drumfield::AssetDB::ResetStateForTests();
  drumfield::Sound::ResetStateForTests();
  drumfield::Music::ResetStateForTests();
  drumfield::SceneLoader::ResetStateForTests();
  drumfield::SplashRedirector::ResetStateForTests();
  drumfield::DragToWorld::ResetForTests();
  engine::AdNetwork::ResetForTests();
  drumfield::Monetization::ResetProvidersForTests();
  drumfield::RewardCollector::ClearRoutes();
}

// A started game with no modules over a fresh application, log, message hub
// and profile; `alsoReset` resets whatever else a test needs before the start.
inline void StartEmptyGame(const std::function<void()>& alsoReset = {}) {
  engine::Application::ResetForTests();
  engine::PlatformLog::SetQuiet(true);
  drumfield::Rx::ResetForTests();
  drumfield::LocalProfile{}.Reset();
  if (alsoReset) alsoReset();
  drumfield::WorldMap::ResetDataLink();
  drumfield::Game::ResetForTests({});
  drumfield::Game::Init();
}

}  // namespace testing_support

#include "src/services/game_play_time_analytics.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/services/analytics.h"
#include "src/services/analytics_events.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

ModuleTypes GamePlayTimeAnalytics::GetDependencies() { return ModuleTypesOf<Analytics>(); }

engine::Promise<> GamePlayTimeAnalytics::Initialize() {
  engine::Node* node = CreateSceneNode();
  node->AddBehaviour<GamePlayTimeAnalyticsGO>();
  return engine::Promise<>::Resolved();
}

void GamePlayTimeAnalytics::Tick(float frameTime) {
  GamePlayTimeAnalyticsData& data = Data();
  data.gameplayTime += frameTime;
  const int minutes = int(data.gameplayTime / kSecondsPerMinute);
  if (minutes == data.gameplayTimeInMinutes) return;
  data.gameplayTimeInMinutes = minutes;
  const auto config = Config();
  const int limit = config ? config->maxMinutes : GamePlayTimeAnalyticsConfig::kDefaultMaxMinutes;
  if (minutes > limit) return;
  AnalyticsEvents::Timer(minutes);
}

void GamePlayTimeAnalyticsGO::Update() { GamePlayTimeAnalytics::Tick(engine::Time::deltaTime()); }

DRUMFIELD_RECORD_DEFINE(GamePlayTimeAnalyticsData)
DRUMFIELD_RECORD_DEFINE(GamePlayTimeAnalyticsConfig)

}  // namespace drumfield

/*
 * Turns frame times into analytics events, at most one for a newly reached minute. Initialize
 * hangs a behaviour on a scene node, whose Update hands the frame's delta to Tick. Tick adds it to
 * the stored seconds, derives the whole minute and reports it if it changed and is within the
 * limit. Seconds and last minute live in the module's data record.
 */
#include "src/services/game_play_time_analytics.h"

#include <algorithm>
#include <climits>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/services/analytics.h"
#include "src/services/analytics_events.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/text/formats.h"

namespace drumfield {

ModuleTypes GamePlayTimeAnalytics::GetDependencies() { return ModuleTypesOf<Analytics>(); }

engine::Promise<> GamePlayTimeAnalytics::Initialize() {
  engine::Node* node = CreateSceneNode();
  node->AddBehaviour<GamePlayTimeAnalyticsGO>();
  return engine::Promise<>::Resolved();
}

void GamePlayTimeAnalyticsData::JsonCheckLimits(JsonReader& reader) {
  if (gameplayTime >= 0 && gameplayTime <= float(InputLimits::kMaxPlaySeconds)) return;
  reader.Warn("gameplayTime: " + Formats::General(gameplayTime) + " seconds outside 0.." +
              Formats::General(InputLimits::kMaxPlaySeconds) + ", kept within");
  gameplayTime = float(std::clamp(double(gameplayTime), 0.0, InputLimits::kMaxPlaySeconds));
}

int GamePlayTimeAnalyticsData::WholeMinutes(double seconds) {
  return InputLimits::WholeCount(seconds / GamePlayTimeAnalytics::kSecondsPerMinute, INT_MAX);
}

void GamePlayTimeAnalytics::Tick(float frameTime) {
  GamePlayTimeAnalyticsData& data = Data();
  // The sum is made and clamped in double, then narrowed back to the stored float.
  data.gameplayTime = float(std::clamp(double(data.gameplayTime) + frameTime, 0.0, InputLimits::kMaxPlaySeconds));
  const int minutes = GamePlayTimeAnalyticsData::WholeMinutes(data.gameplayTime);
  // Frames within the same minute end here: 61 s and 119 s both give minute 1, and 120 s gives 2.
  if (minutes == data.gameplayTimeInMinutes) return;
  // Stored before the limit check, so a minute past the limit is also marked as handled and is not
  // looked at again next frame.
  data.gameplayTimeInMinutes = minutes;
  const auto config = Config();
  const int limit = config ? config->maxMinutes : GamePlayTimeAnalyticsConfig::kDefaultMaxMinutes;
  // The limit itself is still reported: with the default of 60, minute 60 is sent and 61 is not.
  if (minutes > limit) return;
  AnalyticsEvents::Timer(minutes);
}

void GamePlayTimeAnalyticsGO::Update() { GamePlayTimeAnalytics::Tick(engine::Time::deltaTime()); }

DRUMFIELD_RECORD_DEFINE(GamePlayTimeAnalyticsData)
DRUMFIELD_RECORD_DEFINE(GamePlayTimeAnalyticsConfig)

}  // namespace drumfield

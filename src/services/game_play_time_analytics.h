#pragma once
#include "src/framework/behaviours/common.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// Play time so far, kept with the profile so the count goes on across launches.
struct GamePlayTimeAnalyticsData : ModuleData {
  // Seconds of play.
  float gameplayTime = 0;
  // The last whole minute reported or passed over.
  int gameplayTimeInMinutes = 0;

  // A play time read from a profile is kept within 0..InputLimits::kMaxPlaySeconds.
  void JsonCheckLimits(JsonReader& reader);
  // The whole minutes of `seconds`, for any value a float holds.
  static int WholeMinutes(double seconds);

  DRUMFIELD_RECORD(GamePlayTimeAnalyticsData, ModuleData, gameplayTime, gameplayTimeInMinutes)
};

struct GamePlayTimeAnalyticsConfig : ModuleConfig {
  static constexpr int kDefaultMaxMinutes = 60;

  // No "timer" event after this many minutes.
  int maxMinutes = kDefaultMaxMinutes;

  DRUMFIELD_RECORD(GamePlayTimeAnalyticsConfig, ModuleConfig, maxMinutes)
};

// Reports every new whole minute of play up to a limit.
class GamePlayTimeAnalytics
    : public GameModuleConfigured<GamePlayTimeAnalyticsData, GamePlayTimeAnalyticsConfig> {
 public:
  static constexpr float kSecondsPerMinute = 60;

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // Adds `frameTime` seconds of play; sends "timer" when a new whole minute
  // within the limit is reached.
  static void Tick(float frameTime);
};

// Counts the frames of the module's scene node.
class GamePlayTimeAnalyticsGO : public Common {
 public:
  void Update() override;
};

}  // namespace drumfield

/*
 * Checks the path of an analytics event from the game's calls through the log line to each
 * registered provider, and the rules for sessions and play time. Most tests read the result from
 * the fixture's recording provider or from the captured log; those on the event file read it back
 * from disk. Session and play-time tests move the clock or the tick by hand, so several minutes
 * pass without real waiting. Settings that outlive a test, such as the switch for the event file,
 * have to be put back by the test that changes them.
 */
#include "src/services/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/sdk/analytics_event_file.h"
#include "engine/sdk/attribution_sdk.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/services/analytics_events.h"
#include "src/services/appmetrica.h"
#include "src/services/appsflyer.h"
#include "src/services/game_play_time_analytics.h"
#include "src/services/services_fixture.h"

namespace drumfield {
namespace {

class AnalyticsTest : public services_testing::ServicesTest {
 protected:
  std::vector<std::string> AnalyticsLines() const {
    std::vector<std::string> lines;
    for (const auto& line : infos) {
      // Keeps only lines that begin with the prefix, since other modules log to the same list.
      if (line.rfind("ANALYTICS <<< ", 0) == 0) lines.push_back(line);
    }
    return lines;
  }
};

TEST(DictionaryToStringTest, LogFormOfTheParameters) {
  struct Case {
    AnalyticsParameters parameters;
    const char* expected;
  };
  // Parameters appear in the order they were added, not sorted: step, session_id, name. An empty
  // set still prints both inner spaces.
  const Case cases[] = {
      {{}, "{  }"},
      {{{"placement", "Revive"}}, R"({ "placement": "Revive" })"},
      {{{"step", "9"}, {"session_id", "abc"}, {"name", "spawn_peasant"}},
       R"({ "step": "9", "session_id": "abc", "name": "spawn_peasant" })"},
  };
  for (const Case& c : cases) EXPECT_EQ(Analytics::DictionaryToString(c.parameters), c.expected);
}

TEST_F(AnalyticsTest, TutorialStepsCarryTheSessionAndTheirNameOnlyWhenGiven) {
  AnalyticsEvents::TutorialStep(9, "spawn_peasant");
  AnalyticsEvents::TutorialFinished(12);
  const std::string session = Analytics::SessionId();
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].first, "tutorial_step");
  // Order counts here too: the name comes last, and when none is given its key is left out instead
  // of being sent empty.
  EXPECT_EQ(analytics.events[0].second.Keys(), (std::vector<std::string>{"step", "session_id", "name"}));
  EXPECT_EQ(analytics.events[1].first, "tutorial_finish");
  EXPECT_EQ(analytics.events[1].second.Keys(), (std::vector<std::string>{"step", "session_id"}));
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ANALYTICS <<< tutorial_step <<< { \"step\": \"9\", \"session_id\": \"" + session +
                          "\", \"name\": \"spawn_peasant\" }");
  EXPECT_EQ(lines[1], "ANALYTICS <<< tutorial_finish <<< { \"step\": \"12\", \"session_id\": \"" + session + "\" }");
}

TEST_F(AnalyticsTest, ProgressIsReportedForStartsAndWinsButNotForLosses) {
  AnalyticsEvents::StageStart(3);
  // The loss must leave no line at all, so three calls give two lines.
  AnalyticsEvents::StageFinished(3, false);
  AnalyticsEvents::StageFinished(3, true);
  const auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"(ANALYTICS <<< progress <<< { "level": "3", "status": "start" })");
  EXPECT_EQ(lines[1], R"(ANALYTICS <<< progress <<< { "level": "3", "status": "win" })");
  Analytics::SendEvent("nothing");
  EXPECT_EQ(AnalyticsLines().back(), "ANALYTICS <<< nothing <<< {  }");
}

TEST_F(AnalyticsTest, TheSessionLastsThroughShortPausesAndRenewsAfterFiveMinutes) {
  Analytics::UpdateSessionID();
  const std::string first = Analytics::SessionId();
  EXPECT_EQ(first.size(), 36u);
  engine::Clock::Advance(Analytics::kSessionTimeoutSeconds);
  Analytics::UpdateSessionID();
  EXPECT_EQ(Analytics::SessionId(), first) << "exactly 300 s is not more than 300 s";
  // 300.5 s after the last update is over the limit, so the next call makes a new id.
  engine::Clock::Advance(Analytics::kSessionTimeoutSeconds + 0.5);
  Analytics::UpdateSessionID();
  EXPECT_NE(Analytics::SessionId(), first);
}

TEST_F(AnalyticsTest, ANewSessionLeavesTheGamesRandomSequenceAlone) {
  engine::Random::Seed(77);
  const uint64_t expected = engine::Random::NextBits();
  // Seeding again with the same number replays the sequence, so the next draw must equal the one
  // noted above. It would differ if making the first id or renewing it took a number from the
  // game's generator.
  engine::Random::Seed(77);
  Analytics::UpdateSessionID();
  engine::Clock::Advance(Analytics::kSessionTimeoutSeconds + 1);
  Analytics::UpdateSessionID();
  EXPECT_EQ(engine::Random::NextBits(), expected);
}

TEST_F(AnalyticsTest, TheFixedStepKeepsTheSessionAliveWhileTheGameRuns) {
  Start<Analytics>();
  const std::string first = Analytics::SessionId();
  // Lets the fixed step run and refresh the session. The two jumps of 299 s add up to far more
  // than the 300 s limit, so the id survives only if the steps in between count as activity.
  Wait(2);
  engine::Clock::Advance(Analytics::kSessionTimeoutSeconds - 1);
  Wait(2);
  engine::Clock::Advance(Analytics::kSessionTimeoutSeconds - 1);
  Wait(2);
  EXPECT_EQ(Analytics::SessionId(), first);
}

// Fails on each event with an exception, which the sending code has to catch.
class ThrowingProvider : public AnalyticsProvider {
 public:
  void SendEvent(const std::string&, const AnalyticsParameters&) override { throw std::runtime_error("offline"); }
};

TEST_F(AnalyticsTest, AFailingProviderIsLoggedAndTheOthersStillGetTheEvent) {
  ThrowingProvider broken;
  services_testing::RecordingAnalytics after;
  // The order matters: the failing provider is registered before the second recorder, which gets
  // the event only if sending goes on after the exception.
  Analytics::RegisterProvider(&broken);
  Analytics::RegisterProvider(&after);
  AnalyticsEvents::RewardedVideo("Revive");
  EXPECT_EQ(analytics.Count("rv_finish"), 1u);
  EXPECT_EQ(after.Count("rv_finish"), 1u);
  EXPECT_TRUE(LoggedError("offline"));
}

TEST_F(AnalyticsTest, PlayTimeIsReportedOncePerWholeMinuteUpToTheLimit) {
  Start<Analytics, GamePlayTimeAnalytics>();
  GamePlayTimeAnalytics::Config()->maxMinutes = 3;
  // Calls the tick directly, 300 times one second. Minutes 1 to 3 are reported and 4 and 5 are
  // not, but the record still reaches 300 s and 5 minutes, as the limit stops the reports and not
  // the count.
  for (int second = 0; second < 5 * 60; ++second) GamePlayTimeAnalytics::Tick(1);
  std::vector<std::string> times;
  for (const auto& [name, parameters] : analytics.events) {
    if (name == "timer") times.push_back(*parameters.Find("time"));
  }
  EXPECT_EQ(times, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(GamePlayTimeAnalytics::Data().gameplayTimeInMinutes, 5);
  EXPECT_FLOAT_EQ(GamePlayTimeAnalytics::Data().gameplayTime, 300);
}

TEST_F(AnalyticsTest, PlayTimeGoesOnFromTheSavedRecord) {
  Start<Analytics, GamePlayTimeAnalytics>();
  // One more second makes 60.5 s, which crosses the first whole minute. The stored minute count is
  // 0, so that minute has not been reported yet.
  GamePlayTimeAnalytics::Data().gameplayTime = 59.5f;
  GamePlayTimeAnalytics::Data().gameplayTimeInMinutes = 0;
  Wait(1);
  EXPECT_EQ(analytics.Count("timer"), 1u) << "the frames of the module's node count";
  EXPECT_EQ(*analytics.events.back().second.Find("time"), "1");
}

// A profile may say anything up to 1e15 seconds; the whole minutes of it once
// overflowed an int from about 1.3e11.
TEST_F(AnalyticsTest, AnyPlayTimeFromAProfileIsKeptWithinTheLimitAndCountsSafely) {
  struct Case {
    const char* json;
    float kept;
    bool warned;
  };
  const float top = float(InputLimits::kMaxPlaySeconds);
  const Case cases[] = {
      {R"({"gameplayTime": 1.3e11})", top, true},
      {R"({"gameplayTime": 1e15})", top, true},
      {R"({"gameplayTime": -5})", 0, true},
      {R"({"gameplayTime": 120.5})", 120.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::string> warnings;
    // A value out of range does not fail the read: it is brought to the nearest bound and a
    // warning is added. -5 becomes 0, and 120.5 passes unchanged without a warning.
    auto read = FromJsonText<GamePlayTimeAnalyticsData>(c.json, ComposeSerializerSettings(), &warnings);
    EXPECT_FLOAT_EQ(read.gameplayTime, c.kept);
    EXPECT_EQ(!warnings.empty(), c.warned);
  }
  // The result may be lower than the true number of minutes but never higher or negative: 59.9
  // must give 0, and so must -1. The largest values do not fit an int even after division by 60.
  for (double seconds : {0.0, 59.9, 60.0, 1.29e11, 1e15, 1e300, -1.0}) {
    const int minutes = GamePlayTimeAnalyticsData::WholeMinutes(seconds);
    EXPECT_GE(minutes, 0) << seconds;
    EXPECT_LE(double(minutes), std::max(0.0, seconds / 60)) << seconds;
  }
  Start<Analytics, GamePlayTimeAnalytics>();
  // Starts exactly at the limit, so the one-second tick would carry the count beyond it.
  GamePlayTimeAnalytics::Data().gameplayTime = top;
  GamePlayTimeAnalytics::Tick(1);
  EXPECT_LE(GamePlayTimeAnalytics::Data().gameplayTime, top) << "the count stops at the limit";
  EXPECT_GT(GamePlayTimeAnalytics::Data().gameplayTimeInMinutes, 0);
}

TEST_F(AnalyticsTest, ProvidersWriteOneJsonLinePerEventAndNeverTheirKeys) {
  Start<Analytics, Appmetrica, Appsflyer>();
  AnalyticsEvents::StageStart(1);
  // The quotes in the placement have to be escaped in the file; otherwise the parser would throw
  // on that line.
  AnalyticsEvents::RewardedVideo("Revive \"quoted\"");
  std::ifstream in(dataDir / engine::AnalyticsEventFile::kFileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Two events for two providers. The lines are grouped by event, so the first two hold the stage
  // start and the next two the rewarded video.
  ASSERT_EQ(lines.size(), 4u) << "each event once per provider";
  EXPECT_EQ(lines[0]["provider"], "appmetrica");
  EXPECT_EQ(lines[1]["provider"], "appsflyer");
  EXPECT_EQ(lines[2]["name"], "rv_finish");
  EXPECT_EQ(lines[2]["parameters"]["placement"], "Revive \"quoted\"");
  EXPECT_EQ(lines[0]["parameters"]["level"], "1");
  EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), kNow);
  // The keys must stay out of the log as well, so each captured line is searched for both.
  for (const auto& line : infos) {
    EXPECT_EQ(line.find(AppmetricaConfig::kDefaultApiKey), std::string::npos) << line;
    EXPECT_EQ(line.find(AppsflyerConfig::kDefaultDevId), std::string::npos) << line;
  }
}

TEST_F(AnalyticsTest, TheConfigurationCanTurnTheEventFileOff) {
  Start<Analytics, Appmetrica>();
  Analytics::Config()->localEventFile = false;
  // The setting was changed after start-up, so the module is initialized again to take it over.
  // This works on a temporary object because the configuration is shared and not held per object.
  Analytics{}.Initialize();
  AnalyticsEvents::StageStart(1);
  EXPECT_FALSE(std::filesystem::exists(dataDir / engine::AnalyticsEventFile::kFileName));
  // The switch is static and would stay off for later tests. The check above does not end the test
  // when it fails, so this line still runs.
  engine::AnalyticsEventFile::SetEnabled(true);
}

TEST_F(AnalyticsTest, OnlyAChangeOfPauseReachesTheAppAnalyticsSdk) {
  Start<Analytics, Appmetrica>();
  // The cast reaches the local implementation, whose counters the test reads; it gives null for
  // any other binding, hence the assertion.
  auto* sdk = dynamic_cast<engine::LocalAppAnalytics*>(Appmetrica::Binding());
  ASSERT_NE(sdk, nullptr);
  engine::Application::NotifyPause(true);
  // A repeated notice with the same state must not be passed on, so the count stays at 1.
  engine::Application::NotifyPause(true);
  EXPECT_EQ(sdk->pauses(), 1);
  engine::Application::NotifyPause(false);
  engine::Application::NotifyPause(false);
  EXPECT_EQ(sdk->resumes(), 1);
  EXPECT_FALSE(sdk->paused());
}

TEST_F(AnalyticsTest, LoggedFailuresAreReportedWhenExceptionReportingIsOn) {
  Start<Analytics, Appmetrica>();
  auto* sdk = dynamic_cast<engine::LocalAppAnalytics*>(Appmetrica::Binding());
  ASSERT_NE(sdk, nullptr);
  engine::PlatformLog::Info("an ordinary line");
  engine::PlatformLog::Error("something broke");
  // Two lines were logged, and only the one at error level may be counted.
  EXPECT_EQ(sdk->errors(), 1);
}

TEST_F(AnalyticsTest, TheAttributionDeviceIdIsAddedToTheDiagnosticText) {
  // Set before the start so that the id is already there when the module adds it to the text.
  engine::AttributionSdk::SetDeviceIdForTests("dev-42");
  Start<Analytics, Appsflyer>();
  EXPECT_EQ(Game::Meta(), "/ dev-42");
}

}  // namespace
}  // namespace drumfield

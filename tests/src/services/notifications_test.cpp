/*
 * Checks which local notifications are pending when the player leaves the game, when they fall due
 * and what survives in the file between runs. The fixture starts the modules with a single
 * refilling resource and a fixed clock, so delays can be compared as exact seconds from kNow.
 * Tests then change the balance or the refill table, schedule either directly or through a focus
 * or quit event, and read back the pending list or its JSON file. Resource refills come first in
 * that list, followed by the return reminders.
 */
#include "src/services/custom_gameplay_notifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/local_notifications.h"
#include "src/economy/player_resources.h"
#include "src/framework/text/localization.h"
#include "src/services/notifications.h"
#include "src/services/services_fixture.h"

namespace drumfield {
namespace {

using engine::LocalNotifications;
using R = ResourceId;

constexpr size_t kReminders = CustomGameplayNotifications::kReturnDelays.size();

class NotificationsTest : public services_testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The config and balances below belong to PlayerResources, so they are touched only once the
    // modules are running.
    Start<PlayerResources, Notifications, CustomGameplayNotifications>();
    // One refill only, by default full.
    RefillTable refills;
    // A maximum of 30, a period of 600 seconds and a growth of 1 per period.
    refills.Set(R::Energy, AutoRefillResourceConfig(30, 600, 1));
    PlayerResources::Config()->refills = refills;
    Balances()[R::Energy] = 30;
    Balances().lastTimeRefilled[R::Energy] = kNow;
  }
  void TearDown() override {
    // The table was replaced in the shared config, so the defaults go back before the base
    // teardown; a config that is already gone is skipped.
    if (auto config = PlayerResources::Config()) config->refills = PlayerResourcesConfig::DefaultRefills();
    ServicesTest::TearDown();
  }
  static PlayerResourcesData& Balances() { return PlayerResources::Data(); }
  static std::vector<double> Delays() {
    std::vector<double> delays;
    for (const auto& n : LocalNotifications::Pending()) delays.push_back(n.due - kNow);
    return delays;
  }
  nlohmann::json File() const {
    std::ifstream in(dataDir / LocalNotifications::kFileName);
    return nlohmann::json::parse(in);
  }
};

TEST_F(NotificationsTest, AFullBalanceSchedulesOnlyTheNineReminders) {
  CustomGameplayNotifications::Schedule(true);
  std::vector<double> expected(CustomGameplayNotifications::kReturnDelays.begin(),
                               CustomGameplayNotifications::kReturnDelays.end());
  EXPECT_EQ(Delays(), expected);
  for (const auto& n : LocalNotifications::Pending()) {
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
  }
}

// The refill is timed for the moment the balance is really full: what is
// left of the period already under way, then a whole period per further unit.
TEST_F(NotificationsTest, RefillNotificationComesWhenTheBalanceIsFull) {
  struct Case {
    double have;
    double refilledAgo;
    double growth;
    double expected;  // 0: no refill notification
  };
  const Case cases[] = {
      {27, 250, 1, 1550},  // 3 missing, 250 s of the current period done
      {27, 0, 1, 1800},
      {29, 599, 1, 1},
      {27, 1300, 1, 500},  // two periods passed but not yet credited
      {27, 1800, 1, 0},    // full at the next check
      {26, 250, 5, 350},   // one step fills it
      {31, 0, 1, 0},       // above the maximum
  };
  // With 27 of 30 and 250 s gone, 350 s remain of this period and two more make 350 + 1200 = 1550.
  // After 1300 s two units are owed, leaving one that is 1300 - 1200 = 100 s into its period,
  // hence 500. A growth of 5 covers the 4 missing from 26 in a single step.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "have " << c.have << ", " << c.refilledAgo << " s ago, growth " << c.growth);
    PlayerResources::Config()->refills.Find(R::Energy)->growth = c.growth;
    Balances()[R::Energy] = c.have;
    Balances().lastTimeRefilled[R::Energy] = kNow - c.refilledAgo;
    // Each round schedules without clearing first, so the count below also shows that a new set
    // replaces the old one.
    CustomGameplayNotifications::Schedule(true);
    const std::vector<double> delays = Delays();
    ASSERT_EQ(delays.size(), kReminders + (c.expected > 0 ? 1 : 0));
    if (c.expected > 0) {
      EXPECT_DOUBLE_EQ(delays[0], c.expected);
    }
  }
}

TEST_F(NotificationsTest, EachRefillingResourceHasItsOwnTitle) {
  PlayerResources::Config()->refills.Set(R::Key, AutoRefillResourceConfig(2, 10800, 1));
  Balances()[R::Energy] = 10;
  Balances()[R::Key] = 1;
  Balances().lastTimeRefilled[R::Key] = kNow;
  CustomGameplayNotifications::Schedule(true);
  const auto& pending = LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), kReminders + 2);
  // The wording is one of several numbered variants, so a text matches if the prefix with some
  // number from 1 to kTextVariants translates to it.
  const auto titleOf = [](const std::string& prefix, const std::string& title) {
    for (int i = 1; i <= CustomGameplayNotifications::kTextVariants; ++i) {
      if (Localization::Translate(prefix + std::to_string(i)) == title) return true;
    }
    return false;
  };
  EXPECT_TRUE(titleOf("notify.energyTitle", pending[0].title)) << pending[0].title;
  EXPECT_TRUE(titleOf("notify.keyTitle", pending[1].title)) << pending[1].title;
  EXPECT_TRUE(titleOf("notify.call", pending[1].text)) << pending[1].text;
  EXPECT_TRUE(titleOf("notify.returnTitle", pending[2].title)) << pending[2].title;
  EXPECT_EQ(CustomGameplayNotifications::RefillTitleKey(R::Energy), "notify.energyTitle");
  EXPECT_EQ(CustomGameplayNotifications::RefillTitleKey(R::Key), "notify.keyTitle");
}

TEST_F(NotificationsTest, LeavingWritesTheSetAndReturningCancelsIt) {
  Balances()[R::Energy] = 27;
  // Losing focus is what schedules here; at 27 of 30 the set is one refill plus the reminders.
  engine::Application::NotifyFocus(false);
  ASSERT_EQ(File()["pending"].size(), kReminders + 1);
  EXPECT_TRUE(LoggedInfo("NOTIFY >>> "));
  engine::Application::NotifyFocus(true);
  EXPECT_TRUE(LocalNotifications::Pending().empty());
  EXPECT_TRUE(File()["pending"].empty());
  engine::Application::NotifyQuit();
  EXPECT_EQ(File()["pending"].size(), kReminders + 1) << "quitting schedules them as well";
}

TEST_F(NotificationsTest, NonPositiveDelaysAndPastTimesScheduleNothing) {
  Notifications::Clear();
  Notifications::ScheduleFromNow("a", "b", 0);
  Notifications::ScheduleFromNow("a", "b", -5);
  Notifications::ScheduleExactTimestamp("a", "b", kNow);
  Notifications::ScheduleExactTimestamp("a", "b", kNow - 10);
  EXPECT_TRUE(LocalNotifications::Pending().empty());
  Notifications::ScheduleExactTimestamp("a", "b", kNow + 10);
  ASSERT_EQ(Delays(), std::vector<double>{10});
  EXPECT_FALSE(LoggedInfo("NOTIFY >>> a")) << "only the relative kind is logged";
  Notifications::ScheduleFromNow("a", "b", 2.5);
  EXPECT_TRUE(LoggedInfo("NOTIFY >>> a -- 2.5"));
}

TEST_F(NotificationsTest, TheNextStartTellsWhatWouldHaveFiredWhileAway) {
  Notifications::ScheduleFromNow("Soon", "x", 60);
  Notifications::ScheduleFromNow("Later", "y", 86400);
  // The new run keeps the data folder and the clock, so the file written above is what the next
  // start finds. Advancing 3600 s passes the notification due at 60 but not the one due at 86400.
  NextRun();
  engine::Clock::Advance(3600);
  Start<Notifications>();
  EXPECT_TRUE(LoggedInfo("Notification shown while away: \"Soon\""));
  EXPECT_FALSE(LoggedInfo("\"Later\""));
  EXPECT_TRUE(File()["pending"].empty()) << "starting cancels the rest";
}

TEST_F(NotificationsTest, AnUnreadableFileHoldsNothing) {
  for (const char* text : {"", "{", "[]", R"({"pending": 3})", R"({"pending": [1, {"title": 2}]})"}) {
    // The unnamed stream closes at the end of the statement, so the text is written out before
    // ReadFile opens the file.
    std::ofstream(dataDir / LocalNotifications::kFileName) << text;
    EXPECT_TRUE(LocalNotifications::ReadFile().empty()) << text;
  }
}

}  // namespace
}  // namespace drumfield

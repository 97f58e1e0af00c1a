/*
 * Checks that notifications are kept in a file and sorted into fired and pending when the game
 * starts again. The clock is set by hand, so due times are exact. Initialize(true) begins with
 * nothing pending, while Initialize(false) keeps what is not yet due.
 */
#include "engine/sdk/local_notifications.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the test, so tests running side by side do not clear each other's files.
    folder = std::filesystem::temp_directory_path() /
             ("drumfield-notify-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    Application::SetPersistentDataPath(folder);
    Clock::Set(1000);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

TEST_F(LocalNotificationsTest, EveryChangeRewritesTheFileAndCancelEmptiesIt) {
  LocalNotifications::Initialize(true);
  LocalNotifications::Send("Full", "Come back", 60, "icon_0", "icon_1", "");
  LocalNotifications::Send("Miss you", "Come back", 86400, "icon_0", "icon_1", "");
  auto saved = LocalNotifications::ReadFile();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].title, "Full");
  // The clock stands at 1000 and the delay is 60.
  EXPECT_EQ(saved[0].due, 1060);
  EXPECT_EQ(saved[1].largeIcon, "icon_1");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().extension(), ".json") << "no temporary file is left behind";
  }
  LocalNotifications::CancelAll();
  EXPECT_TRUE(LocalNotifications::ReadFile().empty());
  EXPECT_TRUE(std::filesystem::exists(folder / LocalNotifications::kFileName));
}

TEST_F(LocalNotificationsTest, TheFirstStartOfARunReportsWhatFellDueWhileAway) {
  LocalNotifications::Initialize(true);
  LocalNotifications::Send("Soon", "", 60, "", "", "");
  LocalNotifications::Send("Later", "", 600, "", "", "");
  Runtime nextRun;  // the game started again, on the same folder
  Application::SetPersistentDataPath(folder);
  // "Soon" was due at 1060 and has passed; "Later" waits until 1600.
  Clock::Set(1100);
  auto fired = LocalNotifications::Initialize(false);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].title, "Soon");
  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  EXPECT_EQ(LocalNotifications::ReadFile().size(), 1u) << "the fired one is gone from the file";
  // Passing true also drops "Later", which was still pending.
  EXPECT_TRUE(LocalNotifications::Initialize(true).empty()) << "told once per run";
  EXPECT_TRUE(LocalNotifications::Pending().empty());
}

}  // namespace
}  // namespace engine

/*
 * Exercises saving and loading of named text files under the application's persistent data path,
 * and the form of generated UUIDs. Each file test gets its own temporary folder, which the fixture
 * installs as that path and swaps back afterwards. The tests look at the folder itself as well as
 * at results, so a stray file left by a save is noticed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app/application.h"
#include "src/framework/documents/json_utils.h"

namespace drumfield {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::Application::persistentDataPath();
    // The process id and the test name keep parallel runs and neighbouring tests out of each
    // other's folders.
    folder_ = fs::temp_directory_path() / ("drumfield-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::Application::SetPersistentDataPath(folder_);
  }
  void TearDown() override {
    engine::Application::SetPersistentDataPath(previous_);
    // Deleting entries needs write permission on the folder, so it is restored in case a test left
    // it read-only.
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_;
  fs::path previous_;
};

TEST_F(TextFileTest, SaveReplacesAndLoadReadsBack) {
  Utils::SaveTextFile("profile.json", "first");
  Utils::SaveTextFile("profile.json", "второй\n");
  EXPECT_EQ(Utils::LoadTextFile("profile.json"), "второй\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"}) << "no temporary file is left behind";
}

TEST_F(TextFileTest, LoadOfMissingFileThrows) {
  EXPECT_THROW(Utils::LoadTextFile("config.json"), std::exception);
}

TEST_F(TextFileTest, NamesCannotLeaveTheFolder) {
  // Even the backslash is refused, though POSIX allows it inside a file name.
  for (const char* name : {"../escape.json", "a/b.json", "", "..", "a\\b"}) {
    EXPECT_THROW(Utils::SaveTextFile(name, "x"), std::exception) << name;
    EXPECT_THROW(Utils::LoadTextFile(name), std::exception) << name;
  }
}

TEST_F(TextFileTest, FailedWriteLeavesThePreviousFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  Utils::SaveTextFile("profile.json", "safe");
  // Read and execute still allow listing and opening, but no entry can be created, renamed or
  // removed.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(Utils::SaveTextFile("profile.json", "lost"), std::exception);
  fs::permissions(folder_, fs::perms::owner_all);
  EXPECT_EQ(Utils::LoadTextFile("profile.json"), "safe");
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"});
}

TEST_F(TextFileTest, WriteIntoAFolderInPlaceOfTheFileFailsCleanly) {
  // Works for root too: a directory can't be replaced by a file.
  fs::create_directories(folder_ / "profile.json" / "inside");
  EXPECT_THROW(Utils::SaveTextFile("profile.json", "x"), std::exception);
  EXPECT_EQ(Files(), std::vector<std::string>{"profile.json"});
  EXPECT_TRUE(fs::is_directory(folder_ / "profile.json"));
}

TEST(GenerateUUID, CanonicalFormAndFresh) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string id = Utils::GenerateUUID();
    // Stops the test before the fixed indexes below could run past a shorter string.
    ASSERT_EQ(id.size(), 36u);
    for (size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[at], '-') << id;
    for (size_t i = 0; i < id.size(); ++i) {
      if (i == 8 || i == 13 || i == 18 || i == 23) continue;
      EXPECT_TRUE(std::isdigit(id[i]) || (id[i] >= 'a' && id[i] <= 'f')) << id;
    }
    seen.insert(id);
  }
  // A set drops duplicates, so 100 entries mean 100 distinct ids.
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace drumfield

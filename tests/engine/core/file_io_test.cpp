/*
 * Exercises reading, replacing, appending and cleaning up files on a real file system, with pipes,
 * devices, links and folders in the places where a plain file is expected. Reads return a status
 * with the bytes and an error text; the writing functions return a bool and fill in an error. A
 * safe write goes to a temporary file beside the target, which then takes the target's place, so
 * the tests look at the whole folder afterwards and not just at the file.
 */
#include "engine/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test works in a folder named after the process and the test. Write and Read use plain
// streams, so what a test prepares and checks doesn't depend on the functions it is testing.
class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("drumfield-file-io-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Lists everything in the folder, links and subfolders included, so a forgotten temporary shows
  // up. The order of directory_iterator is unspecified, hence the sort.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder;
};

// Readers of outside files meet pipes nobody writes into, devices that never
// end and files far larger than any document: none of them may wait or read
// without end.
TEST_F(FileIoTest, OnlyRegularFilesWithinTheLimitAreRead) {
  Write(folder / "doc.json", "{\"a\": 1}");
  Write(folder / "big.json", std::string(2048, 'x'));
  // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test here.
  ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0644), 0);
  fs::create_directories(folder / "folder.json");
  fs::create_symlink(folder / "doc.json", folder / "link.json");
  // The link points to its own name, so following it never reaches a file and the system gives up
  // with an error.
  fs::create_symlink("loop.json", folder / "loop.json");
  struct Case {
    fs::path path;
    FileStatus status;
    const char* says;
  };
  const Case cases[] = {
      {folder / "doc.json", FileStatus::Ok, ""},
      {folder / "link.json", FileStatus::Ok, ""},
      {folder / "missing.json", FileStatus::Missing, "No such file"},
      {folder / "pipe.json", FileStatus::NotAFile, "is not a regular file"},
      {folder / "folder.json", FileStatus::NotAFile, "is not a regular file"},
      {"/dev/zero", FileStatus::NotAFile, "is not a regular file"},
      {"/dev/null", FileStatus::NotAFile, "is not a regular file"},
      {folder / "loop.json", FileStatus::Unreadable, "Too many levels of symbolic links"},
      {folder / "big.json", FileStatus::TooLarge, "is larger than 1024 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    // The 1024 here is the number named in the last case's message; big.json holds 2048 bytes.
    const FileContent file = ReadRegularFile(c.path, 1024);
    EXPECT_EQ(file.status, c.status);
    EXPECT_NE(file.error.find(c.says), std::string::npos) << file.error;
    EXPECT_EQ(file.bytes, c.status == FileStatus::Ok ? "{\"a\": 1}" : "");
  }
  EXPECT_EQ(ReadRegularFile(folder / "big.json", 2048).bytes.size(), 2048u) << "a file of exactly the limit is read";
}

TEST_F(FileIoTest, ASafeWriteReplacesTheFileAndLeavesNothingElse) {
  const fs::path file = folder / "notifications.json";
  std::string error;
  ASSERT_TRUE(WriteFileSafely(file, "one", &error)) << error;
  // The second write meets an existing file, so replacing is covered as well as creating.
  ASSERT_TRUE(WriteFileSafely(file, "two", &error)) << error;
  EXPECT_EQ(Read(file), "two");
  EXPECT_EQ(Names(), std::vector<std::string>{"notifications.json"});
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits. A temporary made by mkstemp starts as 0600 and keeps its
  // mode through a rename, so the mode is checked on the finished file.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// A link planted where the file or its temporary would go once made the game
// overwrite another file; the temporary has a fresh name made exclusively,
// and the file itself is replaced, never written through.
TEST_F(FileIoTest, PlantedLinksAreReplacedNeverWrittenThrough) {
  const fs::path victim = folder / "victim.txt";
  Write(victim, "not yours");
  const fs::path file = folder / "notifications.json";
  fs::create_symlink(victim, file);
  // Occupies the obvious fixed name for a temporary. A write that opened this name would land in
  // victim.txt.
  fs::create_symlink(victim, folder / "notifications.json.tmp");
  std::string error;
  ASSERT_TRUE(WriteFileSafely(file, "ours", &error)) << error;
  EXPECT_EQ(Read(victim), "not yours");
  // is_symlink looks at the entry itself, so this shows that the link was replaced by a file and
  // not followed.
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(Read(file), "ours");

  const fs::path log = folder / "analytics.jsonl";
  fs::create_symlink(victim, log);
  // Appending has to keep the old content, so it can't swap in a new file as a safe write does,
  // and it refuses a link instead. The text checked below is the system's message for ELOOP, which
  // an open with O_NOFOLLOW gives on a link.
  EXPECT_FALSE(AppendToFile(log, "line\n", &error));
  EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
  EXPECT_EQ(Read(victim), "not yours");
  fs::remove(log);
  // With the link gone, the first append creates the file and the second adds to it.
  ASSERT_TRUE(AppendToFile(log, "a\n", &error)) << error;
  ASSERT_TRUE(AppendToFile(log, "b\n", &error)) << error;
  EXPECT_EQ(Read(log), "a\nb\n");
  EXPECT_FALSE(AppendToFile("/dev/null", "x", &error)) << "only a regular file is written to";
}

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const fs::path file = folder / "profile.json";
  fs::create_directories(file / "inside");  // a folder cannot be replaced by a file
  std::string error;
  EXPECT_FALSE(WriteFileSafely(file, "lost", &error));
  EXPECT_NE(error.find("can't replace"), std::string::npos) << error;
  // The write fails at its last step, when the temporary already exists, so this listing proves
  // that it was removed again.
  EXPECT_EQ(Names(), std::vector<std::string>{"profile.json"});
  // Parent folders aren't created, so this write fails earlier, before there is a temporary to
  // clean up.
  EXPECT_FALSE(WriteFileSafely(folder / "missing" / "profile.json", "lost", &error));
  EXPECT_NE(error.find("can't create a temporary file"), std::string::npos) << error;
}

TEST_F(FileIoTest, OnlyTheTemporariesOfAnInterruptedWriteAreRemoved) {
  // A leftover is the file's own name, ".tmp-" and exactly six characters. "short" has five and
  // "toolong1" eight, so both stay, as does the leftover of other.json.
  for (const char* name : {"profile.json.tmp-Ab12Cd", "profile.json.tmp-zz99YY", "profile.json.tmp-short",
                           "profile.json.tmp-toolong1", "other.json.tmp-Ab12Cd", "profile.json"})
    Write(folder / name, "x");
  // "folder" and "linked" have six letters on purpose: their names fit the pattern, so only their
  // being a folder and a link keeps them from removal.
  fs::create_directories(folder / "profile.json.tmp-folder");
  fs::create_symlink(folder / "profile.json", folder / "profile.json.tmp-linked");
  EXPECT_EQ(RemoveUnfinishedWrites(folder / "profile.json"), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"other.json.tmp-Ab12Cd", "profile.json", "profile.json.tmp-folder",
                                               "profile.json.tmp-linked", "profile.json.tmp-short",
                                               "profile.json.tmp-toolong1"}));
}

TEST_F(FileIoTest, AWritableFolderIsMadeAndAnythingElseRefused) {
  std::string error;
  // Missing parents are created too, unlike in a safe write.
  EXPECT_TRUE(PrepareWritableFolder(folder / "new" / "deeper", error)) << error;
  EXPECT_TRUE(fs::is_directory(folder / "new" / "deeper"));
  EXPECT_TRUE(fs::is_empty(folder / "new" / "deeper")) << "the probe file is gone";
  Write(folder / "file", "x");
  // The last path lies below a regular file, so no folder can be made there; it gets the same
  // message as the two paths that exist but aren't folders.
  for (const fs::path& bad : {folder / "file", fs::path("/dev/null"), folder / "file" / "below"}) {
    EXPECT_FALSE(PrepareWritableFolder(bad, error)) << bad;
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine

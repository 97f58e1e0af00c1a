/*
 * Reads, replaces and appends to files through POSIX descriptors, reporting failure as a status or
 * false plus a text. Both writers push their bytes through WriteAll and end with
 * PersistentStorage::Commit once the descriptor is closed. WriteFileSafely and
 * RemoveUnfinishedWrites share one naming scheme for temporaries, so a change to the infix or
 * length must suit both.
 */
#include "engine/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/app/persistent_storage.h"

namespace engine {
namespace {

// WriteFileSafely's temporaries: "<name>.tmp-" and six random characters.
constexpr const char* kTempInfix = ".tmp-";
// mkstemp demands six trailing X characters, so this length can't be changed on its own.
constexpr size_t kTempRandomLength = 6;
constexpr mode_t kFileMode = 0644;
constexpr size_t kReadPiece = 64 * 1024;

// Takes the error number as an argument because errno may already be overwritten by cleanup calls
// when the text is built.
std::string Failure(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

void SetError(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

// One write may take only part of the bytes: if 4 of 10 go out, the loop continues with the
// remaining 6. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// mkstemp creates the file exclusively under a fresh name, readable by us alone.
int CreateTemporary(std::string& pattern) {
  // mkstemp overwrites the X characters in place, so afterwards `pattern` holds the real name,
  // which callers need to rename or unlink the file.
  const int fd = ::mkstemp(pattern.data());
  if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

// A bare name such as "a.txt" has an empty parent, which can't be opened as a folder; "." stands
// for it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

FileContent ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  FileContent result;
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    result.status = error == ENOENT ? FileStatus::Missing : FileStatus::Unreadable;
    result.error = Failure("can't open", path, error);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = FileStatus::NotAFile;
    result.error = path.string() + " is not a regular file";
    return result;
  }
  // The size the folder reports is not trusted: the file may grow meanwhile.
  std::vector<char> piece(kReadPiece);
  // The test is <= so that a file of exactly the limit gets one more read, which returns 0 and
  // ends the loop. With a limit of 100, 100 bytes pass and 101 are refused.
  while (result.bytes.size() <= maxBytes) {
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      result.bytes.clear();
      result.status = FileStatus::Unreadable;
      result.error = Failure("can't read", path, error);
      return result;
    }
    if (got == 0) break;
    result.bytes.append(piece.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  if (result.bytes.size() > maxBytes) {
    result.bytes.clear();
    result.status = FileStatus::TooLarge;
    result.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return result;
  }
  result.status = FileStatus::Ok;
  return result;
}

bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  std::string temp = path.string() + kTempInfix + std::string(kTempRandomLength, 'X');
  int fd = CreateTemporary(temp);
  if (fd < 0) {
    SetError(error, Failure("can't create a temporary file for", path, errno));
    return false;
  }
  auto fail = [&](const std::string& what, const std::filesystem::path& name) {
    // Saved first, because close and unlink may change errno.
    const int code = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, Failure(what, name, code));
    return false;
  };
  if (!WriteAll(fd, bytes)) return fail("can't write", temp);
  // Flushed before the rename; otherwise a crash could leave the final name pointing at data that
  // never reached the disk.
  if (::fsync(fd) != 0) return fail("can't flush", temp);
  ::fchmod(fd, kFileMode);
  const int closed = ::close(fd);
  // Marks the descriptor as gone, so `fail` doesn't close a number that another thread may have
  // been given since.
  fd = -1;
  if (closed != 0) return fail("can't close", temp);
  // Rename swaps the name in one step within a file system, which is why the temporary sits in the
  // same folder.
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("can't replace", path);
  // The rename itself reaches the disk only once the folder is flushed.
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that can't be opened is no failure here: `path` already has its new content.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  // Where the folder lives elsewhere too (the browser's storage), it follows.
  PersistentStorage::Commit();
  return true;
}

int RemoveUnfinishedWrites(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  // For "save.json" the prefix "save.json.tmp-" has 14 characters, so only names of exactly 20 are
  // considered.
  const std::string prefix = path.filename().string() + kTempInfix;
  std::error_code ec;
  // Names are gathered first and removed afterwards, since it is unspecified whether a directory
  // iterator notices changes made during the walk.
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // mkstemp's six characters exactly, and only plain files.
    if (name.size() != prefix.size() + kTempRandomLength || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code typeError;
    if (it->is_symlink(typeError) || !it->is_regular_file(typeError)) continue;
    stale.push_back(it->path());
  }
  int removed = 0;
  for (const auto& file : stale) {
    if (fs::remove(file, ec)) ++removed;
  }
  return removed;
}

bool PrepareWritableFolder(const std::filesystem::path& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // What counts is whether the folder exists now; `ec` only adds detail to the message.
  if (!fs::is_directory(folder)) {
    error = folder.string() + " is not a folder" + (ec ? " (" + ec.message() + ")" : std::string());
    return false;
  }
  // Creating a real file also catches cases that permission bits don't show, such as a read-only
  // file system.
  std::string probe = (folder / ".write-test-XXXXXX").string();
  const int fd = CreateTemporary(probe);
  if (fd < 0) {
    error = Failure("cannot write in", folder, errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
  // O_APPEND puts each write at the current end of the file, and O_NONBLOCK makes opening a pipe
  // without a reader fail instead of waiting.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    SetError(error, Failure("can't open", path, errno));
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    SetError(error, path.string() + " is not a regular file");
    return false;
  }
  const bool written = WriteAll(fd, text);
  // Kept before close, which may overwrite errno.
  const int code = errno;
  ::close(fd);
  if (!written) {
    SetError(error, Failure("can't write", path, code));
    return false;
  }
  PersistentStorage::Commit();
  return true;
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// How reading an outside file went.
enum class FileStatus {
  Ok,
  // No such file (a save can create it).
  Missing,
  // There is something, but not a regular file: a folder, a pipe, a device.
  NotAFile,
  // The file is there but could not be opened or read (permissions, I/O).
  Unreadable,
  // Larger than the reader's limit; nothing of it is returned.
  TooLarge,
};

struct FileContent {
  FileStatus status = FileStatus::Missing;
  std::string bytes;
  // Why it failed, naming the file, for the log; empty when it worked.
  std::string error;
  bool Ok() const { return status == FileStatus::Ok; }
};

// Reads a file that comes from outside the game (a document, a script, an
// asset). It never waits: a pipe or a device is opened without blocking and
// refused, as is anything else that is not a regular file; and it never
// reads more than `maxBytes` (a file that grows while it is read is cut off
// there and refused as too large).
FileContent ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The one way the game writes a whole file. The bytes go to a new temporary
// file beside `path` (a unique name, created exclusively, so nothing planted
// under that name is followed), are flushed to the disk, and the temporary
// is renamed over `path`; then the folder is flushed so the rename itself
// lasts, and PersistentStorage is told (the web build copies the folder
// into the browser's storage). A link at `path` is replaced, never written
// through. False, with
// the reason in `error`, when any step fails: `path` is then as it was and
// no temporary is left.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Removes the temporary files an interrupted WriteFileSafely of `path` left
// beside it (only plain files of its own naming); returns how many.
int RemoveUnfinishedWrites(const std::filesystem::path& path);

// Makes `folder` when it is missing and checks that it is a folder a file can
// be written in, by writing (and removing) one. False with the reason.
bool PrepareWritableFolder(const std::filesystem::path& folder, std::string& error);

// Appends `text` to a log-like file, creating it when missing, and tells
// PersistentStorage. Only a regular file is written to; a link planted at
// `path` is not followed.
bool AppendToFile(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

}  // namespace engine

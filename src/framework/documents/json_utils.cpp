#include "src/framework/documents/json_utils.h"

#include "engine/app/application.h"
#include "engine/app/persistent_storage.h"
#include "engine/core/random.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "src/framework/documents/input_limits.h"

namespace drumfield {

namespace {

// SaveTextFile writes to "<name>.tmp-" and six random characters first.
constexpr const char* kSaveTempInfix = ".tmp-";
constexpr size_t kSaveTempRandomLength = 6;

std::string PersistentFolder() { return engine::Application::persistentDataPath().string(); }

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Bare names only: a document never escapes the persistent folder.
void CheckBareName(std::string_view filename) {
  if (filename.empty() || filename == "." || filename == ".." || filename.find('/') != std::string_view::npos ||
      filename.find('\\') != std::string_view::npos || filename.find('\0') != std::string_view::npos)
    throw std::runtime_error("not a plain file name: " + std::string(filename));
}

void WriteAll(int fd, std::string_view text, const std::string& path) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(SystemError("can't write", path));
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
}

}  // namespace

Json ParseJson(std::string_view text, const JsonSettings& settings) {
  const int maxDepth = settings.maxDepth;
  Json::parser_callback_t limitDepth = [maxDepth](int depth, Json::parse_event_t, Json&) {
    if (depth > maxDepth) throw JsonError("the document is nested too deeply");
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), limitDepth, true, false);
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

std::string DumpJson(const Json& json, const JsonSettings& settings) {
  return json.dump(settings.indent, ' ', false, Json::error_handler_t::replace);
}

namespace Utils {

std::string LoadTextFile(std::string_view filename) {
  CheckBareName(filename);
  const std::string path = PersistentFolder() + "/" + std::string(filename);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(SystemError("can't open", path));
  // Read in pieces up to one byte past the limit: the size a folder reports
  // is not trusted (a pipe or a growing file reports none).
  constexpr size_t kPiece = 64 * 1024;
  std::string content;
  char piece[kPiece];
  while (in && content.size() <= InputLimits::kMaxDocumentBytes) {
    in.read(piece, kPiece);
    content.append(piece, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) throw std::runtime_error(SystemError("can't read", path));
  if (content.size() > InputLimits::kMaxDocumentBytes)
    throw std::runtime_error(path + " is larger than " + std::to_string(InputLimits::kMaxDocumentBytes) + " bytes");
  return content;
}

void SaveTextFile(std::string_view filename, std::string_view text) {
  CheckBareName(filename);
  const std::string folder = PersistentFolder();
  const std::string path = folder + "/" + std::string(filename);
  std::string temp = path + kSaveTempInfix + std::string(kSaveTempRandomLength, 'X');
  int fd = ::mkstemp(temp.data());
  if (fd < 0) throw std::runtime_error(SystemError("can't create a temporary file for", path));
  try {
    WriteAll(fd, text, temp);
    if (::fsync(fd) != 0) throw std::runtime_error(SystemError("can't flush", temp));
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
      fd = -1;
      throw std::runtime_error(SystemError("can't close", temp));
    }
    fd = -1;
    if (::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error(SystemError("can't replace", path));
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  // The rename itself reaches the disk only once the folder is synced.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  engine::PersistentStorage::Commit();
}

int RemoveStaleTempFiles(std::string_view filename) {
  CheckBareName(filename);
  namespace fs = std::filesystem;
  const std::string prefix = std::string(filename) + kSaveTempInfix;
  std::error_code ec;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(PersistentFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // mkstemp's six characters exactly, and only plain files.
    if (name.size() != prefix.size() + kSaveTempRandomLength || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code typeError;
    if (it->is_regular_file(typeError) && !it->is_symlink(typeError)) stale.push_back(it->path());
  }
  int removed = 0;
  for (const auto& path : stale) {
    if (fs::remove(path, ec)) ++removed;
  }
  return removed;
}

std::string GenerateUUID() {
  uint64_t high = engine::Random::NextBits();
  uint64_t low = engine::Random::NextBits();
  high = (high & ~uint64_t(0xF000)) | uint64_t(0x4000);                 // version 4
  low = (low & ~(uint64_t(0xC) << 60)) | (uint64_t(0x8) << 60);         // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32), unsigned((high >> 16) & 0xFFFF),
                unsigned(high & 0xFFFF), unsigned(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace Utils
}  // namespace drumfield

#include "src/framework/documents/json_utils.h"

#include "engine/app/application.h"
#include "engine/core/random.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace drumfield {

namespace {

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
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw std::runtime_error(SystemError("can't read", path));
  return content.str();
}

void SaveTextFile(std::string_view filename, std::string_view text) {
  CheckBareName(filename);
  const std::string folder = PersistentFolder();
  const std::string path = folder + "/" + std::string(filename);
  std::string temp = path + ".tmp-XXXXXX";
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

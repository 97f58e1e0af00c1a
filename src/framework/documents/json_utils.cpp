#include "src/framework/documents/json_utils.h"

#include "engine/app/application.h"
#include "engine/core/file_io.h"
#include "engine/core/random.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "src/framework/documents/input_limits.h"

namespace drumfield {

namespace {

std::filesystem::path PersistentFolder() { return engine::Application::persistentDataPath(); }

// Bare names only: a document never escapes the persistent folder.
void CheckBareName(std::string_view filename) {
  if (filename.empty() || filename == "." || filename == ".." || filename.find('/') != std::string_view::npos ||
      filename.find('\\') != std::string_view::npos || filename.find('\0') != std::string_view::npos)
    throw std::runtime_error("not a plain file name: " + std::string(filename));
}

}  // namespace

Json ParseJson(std::string_view text, const JsonSettings& settings, std::vector<std::string>* warnings) {
  const int maxDepth = settings.maxDepth;
  // The member names met so far in each object being read, innermost last.
  std::vector<std::unordered_set<std::string>> names;
  Json::parser_callback_t check = [maxDepth, &names, warnings](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > maxDepth) throw JsonError("the document is nested too deeply");
    switch (event) {
      case Json::parse_event_t::object_start:
        names.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!names.empty()) names.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!names.empty() && !names.back().insert(parsed.get<std::string>()).second && warnings)
          warnings->push_back("the member \"" + parsed.get<std::string>() + "\" is named twice in one object; " +
                              "the last value is kept");
        break;
      default:
        break;
    }
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), check, true, false);
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

std::string DumpJson(const Json& json, const JsonSettings& settings) {
  return json.dump(settings.indent, ' ', false, Json::error_handler_t::replace);
}

namespace Utils {

engine::FileContent ReadTextFile(std::string_view filename) {
  CheckBareName(filename);
  return engine::ReadRegularFile(PersistentFolder() / std::string(filename), InputLimits::kMaxDocumentBytes);
}

std::string LoadTextFile(std::string_view filename) {
  engine::FileContent file = ReadTextFile(filename);
  if (!file.Ok()) throw std::runtime_error(file.error);
  return std::move(file.bytes);
}

void SaveTextFile(std::string_view filename, std::string_view text) {
  CheckBareName(filename);
  std::string error;
  if (!engine::WriteFileSafely(PersistentFolder() / std::string(filename), text, &error))
    throw std::runtime_error(error);
}

int RemoveStaleTempFiles(std::string_view filename) {
  CheckBareName(filename);
  return engine::RemoveUnfinishedWrites(PersistentFolder() / std::string(filename));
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

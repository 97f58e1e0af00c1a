#include "src/framework/documents/json_utils.h"

#include "engine/app/application.h"
#include "engine/core/file_io.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_kept.h"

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

// ---- JsonKeptContent (json_kept.h) ----
namespace {
// How much of a kept value a line shows.
constexpr size_t kShownKeptValueLength = 80;
}  // namespace

std::string JsonKeptContent::PathText(const Path& at) {
  std::string text;
  for (const Step& step : at) {
    if (step.isIndex) {
      text += step.inSet ? std::string("[?]") : "[" + std::to_string(step.index) + "]";
    } else {
      if (!text.empty()) text += '.';
      text += step.name;
    }
  }
  return text;
}

std::string JsonKeptContent::Line(const Part& part) const {
  std::string place = PathText(part.at);
  if (part.kind == Kind::Member) place += (place.empty() ? "" : ".") + part.name;
  if (part.kind == Kind::SetEntry) place += "[+]";
  std::string value = DumpJson(part.value, JsonSettings{.indent = -1});
  if (value.size() > kShownKeptValueLength) value = value.substr(0, kShownKeptValueLength) + "...";
  return place + " = " + value;
}

std::vector<std::string> JsonKeptContent::Describe() const {
  std::vector<std::string> lines;
  lines.reserve(parts_.size());
  for (const Part& part : parts_) lines.push_back(Line(part));
  std::sort(lines.begin(), lines.end());
  return lines;
}

void JsonKeptContent::AddMember(const Path& at, std::string name, Json value) {
  parts_.push_back({Kind::Member, at, std::move(name), std::move(value), Json()});
}

void JsonKeptContent::AddReplace(const Path& at, Json original, Json placeholder) {
  parts_.push_back({Kind::Replace, at, std::string(), std::move(original), std::move(placeholder)});
}

void JsonKeptContent::AddSetEntry(const Path& at, Json value) {
  parts_.push_back({Kind::SetEntry, at, std::string(), std::move(value), Json()});
}

void JsonKeptContent::AddUnplaceable(const Path& at, Json value) {
  parts_.push_back({Kind::Unplaceable, at, std::string(), std::move(value), Json()});
}

void JsonKeptContent::GuardList(const Path& at, size_t length) { guards_.emplace_back(at, length); }

std::vector<std::string> JsonKeptContent::RestoreInto(Json& document, std::vector<std::string>* alreadyThere) const {
  std::vector<std::string> lost;
  // The value at `at`, or null when the way there is gone: a member missing,
  // a list of another length than was read, an entry of a set.
  auto find = [&](const Path& at) -> Json* {
    Json* here = &document;
    Path walked;
    for (const Step& step : at) {
      if (step.isIndex) {
        if (step.inSet || !here->is_array()) return nullptr;
        auto guard = std::find_if(guards_.begin(), guards_.end(), [&](const auto& g) { return g.first == walked; });
        if (guard == guards_.end() || guard->second != here->size() || step.index >= here->size()) return nullptr;
        here = &(*here)[step.index];
      } else {
        if (!here->is_object()) return nullptr;
        auto it = here->find(step.name);
        if (it == here->end()) return nullptr;
        here = &*it;
      }
      walked.push_back(step);
    }
    return here;
  };
  // Put back, found there already (what the game now writes itself), or lost.
  enum class Outcome { Placed, There, Lost };
  for (const Part& part : parts_) {
    Json* target = part.kind == Kind::Unplaceable ? nullptr : find(part.at);
    Outcome outcome = Outcome::Lost;
    if (target) {
      switch (part.kind) {
        case Kind::Member:
          if (target->is_object()) {
            auto it = target->find(part.name);
            if (it == target->end()) {
              (*target)[part.name] = part.value;
              outcome = Outcome::Placed;
            } else if (*it == part.value) {
              outcome = Outcome::There;
            }
          }
          break;
        case Kind::Replace:
          if (*target == part.placeholder) {
            *target = part.value;
            outcome = Outcome::Placed;
          } else if (*target == part.value) {
            outcome = Outcome::There;
          }
          break;
        case Kind::SetEntry:
          if (target->is_array()) {
            if (std::find(target->begin(), target->end(), part.value) == target->end()) {
              target->push_back(part.value);
              outcome = Outcome::Placed;
            } else {
              outcome = Outcome::There;
            }
          }
          break;
        case Kind::Unplaceable:
          break;
      }
    }
    if (outcome == Outcome::Lost) lost.push_back(Line(part));
    if (outcome == Outcome::There && alreadyThere) alreadyThere->push_back(Line(part));
  }
  return lost;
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

/*
 * Holds JSON values together with the paths they came from and puts them back into a document
 * later. The Add methods and GuardList collect parts and list lengths; RestoreInto then walks each
 * path and places the part, finds it already there, or reports it as lost. A path through a list
 * can be followed only if GuardList recorded that list, so without it the parts beneath are lost.
 */
#include "src/framework/documents/json_kept.h"

#include <algorithm>

#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {
// How much of a kept value a line shows.
constexpr size_t kShownValueLength = 80;
}  // namespace

// Steps "modules", index 2 and "id" give "modules[2].id"; an entry of a set has no fixed position
// and shows as "[?]".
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
  // A value of 100 characters shows its first 80, followed by "...".
  if (value.size() > kShownValueLength) value = value.substr(0, kShownValueLength) + "...";
  return place + " = " + value;
}

std::vector<std::string> JsonKeptContent::Describe() const {
  std::vector<std::string> lines;
  lines.reserve(parts_.size());
  for (const Part& part : parts_) lines.push_back(Line(part));
  // Sorted, so the result does not depend on the order in which parts were added.
  std::sort(lines.begin(), lines.end());
  return lines;
}

void JsonKeptContent::AddMember(const Path& at, std::string name, Json value) {
  parts_.push_back({Kind::Member, at, std::move(name), std::move(value), Json()});
}

// The original is what gets put back; the placeholder is what the document must still hold at that
// path for this to happen.
void JsonKeptContent::AddReplace(const Path& at, Json original, Json placeholder) {
  parts_.push_back({Kind::Replace, at, std::string(), std::move(original), std::move(placeholder)});
}

void JsonKeptContent::AddSetEntry(const Path& at, Json value) {
  parts_.push_back({Kind::SetEntry, at, std::string(), std::move(value), Json()});
}

// Never put back: RestoreInto always reports such a part as lost.
void JsonKeptContent::AddUnplaceable(const Path& at, Json value) {
  parts_.push_back({Kind::Unplaceable, at, std::string(), std::move(value), Json()});
}

void JsonKeptContent::GuardList(const Path& at, size_t length) { guards_.emplace_back(at, length); }

// Parts are handled in the order they were added, so one put back earlier can open the path for a
// later one. An empty path means the document itself.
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
        // At this point walked is the path of the list itself, without the current step, which is
        // the key GuardList stored.
        auto guard = std::find_if(guards_.begin(), guards_.end(), [&](const auto& g) { return g.first == walked; });
        // If a list had 3 entries when read and now has 2, index 1 may be a different entry, so
        // the part is given up rather than put in the wrong one.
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
            // A member the document already has is never overwritten; if its value differs, the
            // kept one counts as lost.
            if (it == target->end()) {
              (*target)[part.name] = part.value;
              outcome = Outcome::Placed;
            } else if (*it == part.value) {
              outcome = Outcome::There;
            }
          }
          break;
        case Kind::Replace:
          // Any value other than the placeholder or the original has been changed since, so it
          // stays and the original counts as lost.
          if (*target == part.placeholder) {
            *target = part.value;
            outcome = Outcome::Placed;
          } else if (*target == part.value) {
            outcome = Outcome::There;
          }
          break;
        case Kind::SetEntry:
          if (target->is_array()) {
            // An equal entry is not added twice, since the list stands for a set.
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

}  // namespace drumfield

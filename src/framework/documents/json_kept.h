#pragma once
// What a document held that this build does not understand, kept so that
// saving the document writes it back where it was: members a record does
// not have, table keys and enumeration values this build does not know, and
// records of classes it does not know. A newer build's content then survives
// an older one.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "src/framework/documents/json_types.h"

namespace drumfield {

class JsonKeptContent {
 public:
  // One step from a value to one inside it, as the writer lays the document
  // out: a member by name, or a list entry by its position.
  struct Step {
    std::string name;
    size_t index = 0;
    bool isIndex = false;
    // An entry of a set: sets are written in their own order, so nothing
    // under one can be put back by position.
    bool inSet = false;
    bool operator==(const Step&) const = default;
  };
  using Path = std::vector<Step>;

  enum class Kind {
    // A member of the object at `at`, added back when the object lacks it.
    Member,
    // The value at `at`, put back when the written value is still `placeholder`
    // (the default the reader left in its place).
    Replace,
    // An entry of the set at `at`, added back when the set lacks it.
    SetEntry,
    // Something with no place to go back to (an entry of an unknown class in a
    // list, say); it is lost at the next save unless a copy is kept.
    Unplaceable,
  };

  struct Part {
    Kind kind = Kind::Member;
    Path at;
    std::string name;
    Json value;
    Json placeholder;
  };

  bool Empty() const { return parts_.empty(); }
  size_t Size() const { return parts_.size(); }

  // Puts every part back into `document`, the writer's output for the
  // document the parts were read with. Returns a line for each part that has
  // no place there any more: its object or list is gone or changed shape, or
  // the game wrote a value of its own where it was. A part whose value the
  // game now writes there itself needs no putting back; its line goes to
  // `alreadyThere`.
  std::vector<std::string> RestoreInto(Json& document, std::vector<std::string>* alreadyThere = nullptr) const;

  // One line per part, "place = value", sorted (tests and the fuzzer compare
  // what two reads kept).
  std::vector<std::string> Describe() const;

  // The reader's side.
  void AddMember(const Path& at, std::string name, Json value);
  void AddReplace(const Path& at, Json original, Json placeholder);
  void AddSetEntry(const Path& at, Json value);
  void AddUnplaceable(const Path& at, Json value);
  // The list at `at` held kept parts and was read with `length` entries: the
  // parts go back only into a list of that length.
  void GuardList(const Path& at, size_t length);

  static std::string PathText(const Path& at);

 private:
  std::string Line(const Part& part) const;

  std::vector<Part> parts_;
  std::vector<std::pair<Path, size_t>> guards_;
};

}  // namespace drumfield

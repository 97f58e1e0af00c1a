#include "src/framework/documents/json_utils.h"

#include "engine/app/application.h"
#include "engine/core/decimal_text.h"
#include "engine/core/file_io.h"
#include "engine/core/random.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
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

namespace {

// Builds the document as the parser reads it. Each open object or list is
// filled in a buffer of its own depth and becomes a value of exactly its size
// when it closes: the library's reader looks each member up before adding it
// (quadratic in a large object) and copies whole subtrees when an object's
// members outgrow their storage. A member named twice is found by its name's
// hash and keeps its first place and its last value, like the library's own
// reader.
class DocumentBuilder {
 public:
  DocumentBuilder(Json& root, int maxDepth, std::vector<std::string>* warnings)
      : root_(root), maxDepth_(maxDepth), warnings_(warnings) {}

  bool null() { return Place(Json(nullptr)); }
  bool boolean(bool value) { return Place(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Place(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Place(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(Json(value)); }
  bool string(Json::string_t& value) { return Place(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Place(Json(std::move(value))); }

  bool start_object(std::size_t) {
    Open(true);
    return true;
  }
  bool key(Json::string_t& name) {
    CheckDepth();
    Frame& frame = frames_[open_ - 1];
    const std::size_t hash = std::hash<std::string_view>{}(name);
    for (std::size_t i = 0; i < frame.hashes.size(); ++i) {
      if (frame.hashes[i] != hash || frame.members[i].first != name) continue;
      if (warnings_)
        warnings_->push_back("the member \"" + name + "\" is named twice in one object; the last value is kept");
      frame.member = i;
      return true;
    }
    frame.member = frame.members.size();
    frame.hashes.push_back(hash);
    frame.members.emplace_back(std::move(name), Json());
    return true;
  }
  bool end_object() {
    Frame& frame = frames_[--open_];
    Json object = Json::object();
    auto& members = static_cast<std::vector<Json::object_t::value_type>&>(object.get_ref<Json::object_t&>());
    members.reserve(frame.members.size());
    for (auto& [name, value] : frame.members) members.emplace_back(std::move(name), std::move(value));
    Put(std::move(object));
    return true;
  }
  bool start_array(std::size_t) {
    Open(false);
    return true;
  }
  bool end_array() {
    Frame& frame = frames_[--open_];
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(frame.items);
    frame.items = {};
    Put(std::move(array));
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonError(error.what());
  }

 private:
  struct Frame {
    bool object = false;
    std::vector<std::pair<std::string, Json>> members;
    // The hashes of the member names, in the same order.
    std::vector<std::size_t> hashes;
    std::size_t member = 0;
    std::vector<Json> items;
  };

  void CheckDepth() const {
    if (static_cast<int>(open_) > maxDepth_) throw JsonError("the document is nested too deeply");
  }
  void Open(bool object) {
    CheckDepth();
    if (frames_.size() <= open_) frames_.emplace_back();
    Frame& frame = frames_[open_++];
    frame.object = object;
    frame.members.clear();
    frame.hashes.clear();
    frame.items.clear();
  }
  bool Place(Json&& value) {
    CheckDepth();
    Put(std::move(value));
    return true;
  }
  void Put(Json&& value) {
    if (open_ == 0) {
      root_ = std::move(value);
      return;
    }
    Frame& frame = frames_[open_ - 1];
    if (frame.object)
      frame.members[frame.member].second = std::move(value);
    else
      frame.items.push_back(std::move(value));
  }

  Json& root_;
  const int maxDepth_;
  std::vector<std::string>* warnings_;
  // The objects and lists being filled, innermost last; the first `open_`
  // are in use, the rest are kept for their storage.
  std::vector<Frame> frames_;
  std::size_t open_ = 0;
};

// Reads the plain run of documents the game writes itself (texts without
// escapes or non-ASCII characters, numbers in the usual forms) straight into
// the builder, which the library's reader does several times slower. Anything
// else, an error included, makes it give up: the caller then reads the text
// again with the library's reader, which gives the exact same document and
// the library's own error messages.
class PlainReader {
 public:
  PlainReader(std::string_view text, DocumentBuilder& builder) : at_(text.data()), end_(text.data() + text.size()), builder_(builder) {}

  bool Read() {
    SkipSpace();
    if (!Value()) return false;
    SkipSpace();
    return at_ == end_;
  }

 private:
  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool Value() {
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
        return Object();
      case '[':
        return Array();
      case '"': {
        std::string text;
        if (!Text(text)) return false;
        return builder_.string(text);
      }
      case 't':
        return Word("true") && builder_.boolean(true);
      case 'f':
        return Word("false") && builder_.boolean(false);
      case 'n':
        return Word("null") && builder_.null();
      default:
        return Number();
    }
  }

  bool Object() {
    ++at_;
    builder_.start_object(static_cast<std::size_t>(-1));
    SkipSpace();
    if (at_ != end_ && *at_ == '}') {
      ++at_;
      return builder_.end_object();
    }
    std::string name;
    while (true) {
      SkipSpace();
      if (at_ == end_ || *at_ != '"' || !Text(name)) return false;
      builder_.key(name);
      SkipSpace();
      if (at_ == end_ || *at_ != ':') return false;
      ++at_;
      SkipSpace();
      if (!Value()) return false;
      bool closed = false;
      if (!AfterItem('}', closed)) return false;
      if (closed) return builder_.end_object();
    }
  }

  bool Array() {
    ++at_;
    builder_.start_array(static_cast<std::size_t>(-1));
    SkipSpace();
    if (at_ != end_ && *at_ == ']') {
      ++at_;
      return builder_.end_array();
    }
    while (true) {
      SkipSpace();
      if (!Value()) return false;
      bool closed = false;
      if (!AfterItem(']', closed)) return false;
      if (closed) return builder_.end_array();
    }
  }

  // After a member or an element: a comma goes on to the next, `close` ends
  // the object or list (`closed`), anything else is not this reader's text.
  bool AfterItem(char close, bool& closed) {
    SkipSpace();
    if (at_ == end_) return false;
    closed = *at_ == close;
    if (!closed && *at_ != ',') return false;
    ++at_;
    return true;
  }

  // A text of printable ASCII characters without escapes.
  bool Text(std::string& into) {
    const char* start = ++at_;
    while (at_ != end_) {
      const unsigned char c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        into.assign(start, at_);
        ++at_;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
      ++at_;
    }
    return false;
  }

  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
      return false;
    at_ += word.size();
    return true;
  }

  static bool IsDigit(const char* at, const char* end) { return at != end && *at >= '0' && *at <= '9'; }

  // The number forms of JSON: whole numbers that fit 64 bits are kept whole
  // (signed when negative), the rest read as the nearest double.
  bool Number() {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (!IsDigit(at_, end_)) return false;
    if (*at_ == '0') {
      ++at_;
    } else {
      while (IsDigit(at_, end_)) ++at_;
    }
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      whole = false;
      ++at_;
      if (!IsDigit(at_, end_)) return false;
      while (IsDigit(at_, end_)) ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!IsDigit(at_, end_)) return false;
      while (IsDigit(at_, end_)) ++at_;
    }
    if (whole) {
      if (negative) {
        std::int64_t value = 0;
        auto [end, error] = std::from_chars(start, at_, value);
        if (error == std::errc() && end == at_) return builder_.number_integer(value);
      } else {
        std::uint64_t value = 0;
        auto [end, error] = std::from_chars(start, at_, value);
        if (error == std::errc() && end == at_) return builder_.number_unsigned(value);
      }
      // Too large to be whole: the library reads it as a double, and so does this.
    }
    // The web toolchain's library reads no floating point with from_chars;
    // a number out of range reads as not a number and goes to the library's reader.
    const double value = engine::DecimalText::ReadDouble(std::string_view(start, size_t(at_ - start)),
                                                         std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(value)) return false;
    std::string unused;
    return builder_.number_float(value, unused);
  }

  const char* at_;
  const char* const end_;
  DocumentBuilder& builder_;
};

}  // namespace

Json ParseJson(std::string_view text, const JsonSettings& settings, std::vector<std::string>* warnings) {
  const std::size_t warned = warnings ? warnings->size() : 0;
  {
    Json root;
    DocumentBuilder builder(root, settings.maxDepth, warnings);
    PlainReader plain(text, builder);
    if (plain.Read()) return root;
  }
  if (warnings) warnings->resize(warned);
  Json root;
  DocumentBuilder builder(root, settings.maxDepth, warnings);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, false);
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
  return root;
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

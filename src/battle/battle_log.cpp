/*
 * Writes a battle log as text and reads such text back. ToText prints the header, the set-up, the
 * actions and the end in a fixed order; FromText hands the text to a fresh LogReader, which wants
 * the header first and then sorts each line by its first word. The reader fills one log as it goes
 * and gives it up at the first bad line, so a caller gets a whole log or none. A keyword changed
 * on the writing side must change in ReadLine too, or logs stop reading back.
 */
#include "src/battle/battle_log.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "src/framework/documents/input_limits.h"

namespace drumfield {

namespace {

constexpr const char* kHeader = "drumfield-battle";
// The reader takes this version alone, so raising it shuts out logs written before.
constexpr int kVersion = 1;
// A replay longer than this many steps (about a day of battle) is no battle.
constexpr int64_t kMaxStep = 5'000'000;

// These words must be the ones ReadLine compares against. The return after the switch covers a
// value outside the enum.
const char* KindWord(BattleLogEntry::Kind kind) {
  switch (kind) {
    case BattleLogEntry::Kind::Play: return "play";
    case BattleLogEntry::Kind::Revive: return "revive";
    case BattleLogEntry::Kind::Hold: return "hold";
    case BattleLogEntry::Kind::Release: return "release";
    case BattleLogEntry::Kind::Win: return "win";
    case BattleLogEntry::Kind::Lose: return "lose";
    case BattleLogEntry::Kind::Taught: return "taught";
  }
  return "play";
}

// Each name brings its own leading space, so an empty list leaves the bare keyword, which Cards
// reads back as an empty list.
std::string Names(const std::vector<ResourceId>& ids) {
  std::string text;
  for (ResourceId id : ids) text += " " + ResourceIdName(id);
  return text;
}

// Splits at runs of whitespace, so no word is empty and a blank line gives no words.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Succeeds only when the whole word is a number that fits T: "12x" stops at the x and fails, and
// so does "-1" for an unsigned T. The value may have been written even then, so callers must not
// use it after a failure.
template <class T>
bool ReadNumber(const std::string& word, T& value) {
  const char* end = word.data() + word.size();
  auto [at, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && at == end;
}

// Reads the lines of one log; each failure names its line.
class LogReader {
 public:
  // The reader keeps a reference, so the string must outlive it.
  explicit LogReader(std::string& error) : error_(error) {}

  std::optional<BattleLog> Read(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool headed = false;
    while (std::getline(in, line)) {
      // Blank lines and remarks count too, so the number in a message matches the line in the
      // file.
      ++number_;
      // getline leaves the carriage return of a Windows line end, which would otherwise become
      // part of a piece's name.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::vector<std::string> words = Words(line);
      if (words.empty() || words[0][0] == '#') continue;
      if (!headed) {
        int version = 0;
        if (words.size() != 2 || words[0] != kHeader || !ReadNumber(words[1], version))
          return Fail("not a battle log (it starts with \"" + std::string(kHeader) + " " + std::to_string(kVersion) +
                      "\")");
        if (version != kVersion) return Fail("a battle log of version " + words[1] + " is not known");
        headed = true;
        continue;
      }
      if (!ReadLine(line, words)) return std::nullopt;
    }
    if (!headed) return Fail("not a battle log: it is empty");
    // Moves the log out of the member, so a reader serves for one text.
    return std::move(log_);
  }

 private:
  std::nullopt_t Fail(const std::string& why) {
    error_ = "line " + std::to_string(number_) + ": " + why;
    return std::nullopt;
  }

  // Fail for the helpers that return bool: it records the message and gives them their false.
  bool Bad(const std::string& why) {
    Fail(why);
    return false;
  }

  bool Card(const std::string& word, ResourceId& id) {
    const auto parsed = ParseResourceId(word);
    if (!parsed || *parsed == ResourceId::None) return Bad("no card is called \"" + word + "\"");
    id = *parsed;
    return true;
  }

  // The first word is the keyword, hence size minus one. The list is cleared first, so a second
  // "deck" line replaces the first instead of adding to it.
  bool Cards(const std::vector<std::string>& words, std::vector<ResourceId>& ids) {
    ids.clear();
    if (words.size() - 1 > InputLimits::kMaxListLength) return Bad("too many cards");
    for (size_t i = 1; i < words.size(); ++i) {
      ResourceId id;
      if (!Card(words[i], id)) return false;
      ids.push_back(id);
    }
    return true;
  }

  bool Level(const std::string& word, int& level) {
    if (!ReadNumber(word, level) || level < 0 || level > InputLimits::kMaxUnitLevel)
      return Bad("\"" + word + "\" is no level from 0 to " + std::to_string(InputLimits::kMaxUnitLevel));
    return true;
  }

  bool Cell(const std::string& x, const std::string& y, engine::Int2& cell) {
    if (!ReadNumber(x, cell.x) || !ReadNumber(y, cell.y) || !InputLimits::IsOnGrid(cell.x, cell.y))
      return Bad("\"" + x + " " + y + "\" is no cell");
    return true;
  }

  // Equal steps pass, since several actions may come before the same step: 53, 53, 60 is fine, but
  // 52 after 53 is refused. The replay relies on this order, as it walks the entries once from
  // front to back.
  bool Step(const std::string& word, int64_t& step) {
    if (!ReadNumber(word, step) || step < 0 || step > kMaxStep) return Bad("\"" + word + "\" is no step");
    if (step < lastStep_) return Bad("step " + word + " comes before the step of the line above");
    lastStep_ = step;
    return true;
  }

  bool Entry(const std::vector<std::string>& words, BattleLogEntry::Kind kind) {
    BattleLogEntry entry;
    entry.kind = kind;
    entry.line = number_;
    const size_t wanted = kind == BattleLogEntry::Kind::Play ? 5 : 2;
    // The count is checked before any word is indexed; a play needs five words, the other kinds
    // two.
    if (words.size() != wanted)
      return Bad(kind == BattleLogEntry::Kind::Play ? "a play is \"play STEP CARD X Y\""
                                                    : "\"" + words[0] + " STEP\" takes a step alone");
    if (!Step(words[1], entry.step)) return false;
    // Card and cell are looked at for a play alone, because the other kinds have no words beyond
    // the step.
    if (kind == BattleLogEntry::Kind::Play && (!Card(words[2], entry.card) || !Cell(words[3], words[4], entry.cell)))
      return false;
    if (log_.entries.size() >= InputLimits::kMaxListLength * 100) return Bad("too many actions");
    log_.entries.push_back(entry);
    return true;
  }

  bool ReadLine(const std::string& line, const std::vector<std::string>& words) {
    const std::string& key = words[0];
    BattleSetup& setup = log_.setup;
    if (key == "seed") return words.size() == 2 && ReadNumber(words[1], log_.seed) ? true : Bad("a seed is one whole number");
    if (key == "pieces") {
      if (words.size() != 2 || !ReadNumber(words[1], setup.totalPieces) || setup.totalPieces < 0)
        return Bad("\"pieces\" takes how many pieces the field is stacked from");
      return true;
    }
    // The name may contain spaces, so it is cut from the raw line and not taken from the words. In
    // "piece Chunks/meadow" the keyword ends at 5 and the name starts at 6; spaces at the end stay
    // in the name.
    if (key == "piece") {
      // The rest of the line, spaces and all, names the piece.
      const size_t at = line.find_first_not_of(" \t", line.find("piece") + 5);
      if (at == std::string::npos) return Bad("\"piece\" takes the name of a field piece");
      if (setup.fieldPieces.size() >= InputLimits::kMaxListLength) return Bad("too many field pieces");
      setup.fieldPieces.push_back(line.substr(at));
      return true;
    }
    if (key == "enemy") {
      EnemySpawnInfo enemy;
      if (words.size() != 4) return Bad("an enemy is \"enemy UNIT LEVEL COUNT\"");
      if (!Card(words[1], enemy.unit) || !Level(words[2], enemy.level)) return false;
      // A count of 0 is accepted.
      if (!ReadNumber(words[3], enemy.count) || enemy.count < 0 || enemy.count > InputLimits::kMaxEnemiesPerLine)
        return Bad("\"" + words[3] + "\" is no count from 0 to " + std::to_string(InputLimits::kMaxEnemiesPerLine));
      if (setup.enemies.size() >= InputLimits::kMaxListLength) return Bad("too many enemies");
      setup.enemies.push_back(enemy);
      return true;
    }
    if (key == "deck") return Cards(words, setup.deck);
    if (key == "spells") return Cards(words, setup.spells);
    if (key == "level") {
      ResourceId card;
      int level = 0;
      if (words.size() != 3) return Bad("a level is \"level CARD LEVEL\"");
      if (!Card(words[1], card) || !Level(words[2], level)) return false;
      setup.levels.Set(card, level);
      return true;
    }
    if (key == "play") return Entry(words, BattleLogEntry::Kind::Play);
    if (key == "revive") return Entry(words, BattleLogEntry::Kind::Revive);
    if (key == "hold") return Entry(words, BattleLogEntry::Kind::Hold);
    if (key == "release") return Entry(words, BattleLogEntry::Kind::Release);
    if (key == "win") return Entry(words, BattleLogEntry::Kind::Win);
    if (key == "lose") return Entry(words, BattleLogEntry::Kind::Lose);
    if (key == "taught") return Entry(words, BattleLogEntry::Kind::Taught);
    if (key == "lesson") {
      if (words.size() != 2) return Bad("a lesson is \"lesson NAME\"");
      if (setup.lastEnemyStandsUntil.size() >= InputLimits::kMaxListLength) return Bad("too many lessons");
      setup.lastEnemyStandsUntil.push_back(words[1]);
      return true;
    }
    if (key == "end") {
      BattleLog::End end;
      // The length is tested here because from_chars would also accept a shorter digest;
      // DigestText pads to sixteen digits for this reason.
      if (words.size() != 4 || !ReadNumber(words[1], end.step) || words[3].size() != 16)
        return Bad("an end is \"end STEP RESULT DIGEST\"");
      const char* digits = words[3].data();
      auto [at, error] = std::from_chars(digits, digits + words[3].size(), end.digest, 16);
      if (error != std::errc() || at != digits + words[3].size()) return Bad("\"" + words[3] + "\" is no digest");
      end.result = words[2];
      // Stored once every part has been read, so a bad line leaves no half-filled end. The result
      // word is kept as it stands, without a check against known results.
      log_.end = end;
      return true;
    }
    return Bad("\"" + key + "\" is nothing a battle log says");
  }

  std::string& error_;
  BattleLog log_;
  // Lines read so far, so it is the one-based number of the current line, for messages and for
  // entry.line.
  int number_ = 0;
  // Step of the latest action line, the lower bound for the next one; "end" lines neither check
  // nor move it.
  int64_t lastStep_ = 0;
};

}  // namespace

// Sixteen digits and the closing zero fill the buffer exactly. Small values get leading zeros: 255
// becomes 00000000000000ff.
std::string DigestText(uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

// The deck and spells lines are written even when empty, while the other lists give one line per
// element and so none when empty. An entry's own line number is not written.
std::string BattleLog::ToText() const {
  std::ostringstream out;
  out << kHeader << " " << kVersion << "\n";
  out << "seed " << seed << "\n";
  out << "pieces " << setup.totalPieces << "\n";
  for (const std::string& piece : setup.fieldPieces) out << "piece " << piece << "\n";
  for (const EnemySpawnInfo& enemy : setup.enemies)
    out << "enemy " << ResourceIdName(enemy.unit) << " " << enemy.level << " " << enemy.count << "\n";
  out << "deck" << Names(setup.deck) << "\n";
  out << "spells" << Names(setup.spells) << "\n";
  for (const auto& [card, level] : setup.levels) out << "level " << ResourceIdName(card) << " " << level << "\n";
  for (const std::string& lesson : setup.lastEnemyStandsUntil) out << "lesson " << lesson << "\n";
  for (const BattleLogEntry& entry : entries) {
    out << KindWord(entry.kind) << " " << entry.step;
    if (entry.kind == BattleLogEntry::Kind::Play)
      out << " " << ResourceIdName(entry.card) << " " << entry.cell.x << " " << entry.cell.y;
    out << "\n";
  }
  // A battle not yet decided has no end line.
  if (end) out << "end " << end->step << " " << end->result << " " << DigestText(end->digest) << "\n";
  return out.str();
}

// On success the error string is left as it was.
std::optional<BattleLog> BattleLog::FromText(const std::string& text, std::string& error) {
  return LogReader(error).Read(text);
}

}  // namespace drumfield

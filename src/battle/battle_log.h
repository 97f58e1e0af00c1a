#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_setup.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// One accepted action of a battle and the step it came before: the battle
// had run `step` steps when it was taken.
struct BattleLogEntry {
  enum class Kind {
    // A card played on a cell.
    Play,
    // The fallen leader brought back.
    Revive,
    // Units start, and stop, standing still (the tutorial's focus overlay).
    Hold,
    Release,
    // Won at once (the development win key).
    Win,
    // The leader fell at once (the development lose key).
    Lose,
    // The last of the lessons the battle waited for was asked for.
    Taught,
  };

  Kind kind = Kind::Play;
  int64_t step = 0;
  ResourceId card = ResourceId::None;
  engine::Int2 cell{0, 0};
  // The line of the log file it was read from; 0 for a battle's own log.
  int line = 0;
};

// Everything a battle needs to be fought again: its seed, its set-up and
// its accepted actions in order, and how it ended once decided.
struct BattleLog {
  struct End {
    int64_t step = 0;
    std::string result;
    uint64_t digest = 0;
  };

  uint64_t seed = 0;
  BattleSetup setup;
  std::vector<BattleLogEntry> entries;
  std::optional<End> end;

  // The log as text, one fact per line:
  //   drumfield-battle 1
  //   seed 1234
  //   pieces 3                  (how many pieces the field is stacked from)
  //   piece Chunks/meadow       (one line per piece to pick from)
  //   enemy Goblin 1 2          (unit, level, count)
  //   deck HumanLeader Peasant  (the leader first)
  //   spells MeteorFall
  //   level Peasant 2
  //   lesson spell_shield       (one line per lesson the last enemy waits for)
  //   play 53 Peasant 0 -3      (step, card, cell)
  //   revive 900 / hold 120 / release 180 / win 300 / lose 300 / taught 400
  //   end 1500 won 0123456789abcdef
  std::string ToText() const;
  // Reads a log written by ToText; none, with `error` naming the line, when
  // the text is not one.
  static std::optional<BattleLog> FromText(const std::string& text, std::string& error);
};

// A digest as the sixteen hexadecimal digits the logs and the replay print.
std::string DigestText(uint64_t digest);

}  // namespace drumfield

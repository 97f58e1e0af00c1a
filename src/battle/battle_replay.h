#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/battle/battle_core.h"
#include "src/battle/battle_log.h"

namespace drumfield {

struct FieldPiece;

// Fights a logged battle again on a battle core without a scene: the same
// seed and set-up, and every logged action on its step, through the same
// door the player's hand used. A leader that fell is revived where the log
// revives it; otherwise the battle is lost there.
class BattleReplay {
 public:
  // A replay that has not ended after this many steps is called off.
  static constexpr int64_t kMaxSteps = 5'000'000;

  struct Result {
    // Empty when the log played through; otherwise what went wrong, naming the line.
    std::string error;
    BattleCore::Status status = BattleCore::Status::NotStarted;
    int64_t steps = 0;
    uint64_t digest = 0;
  };

  // `pieces[i]` is the field piece named `log.setup.fieldPieces[i]`, null
  // when there is none. With `stopAt`, the replay stops once the battle has
  // run that many steps; `atEnd` sees the battle as it ends or stops.
  static Result Run(const BattleLog& log, const std::vector<const FieldPiece*>& pieces,
                    std::optional<int64_t> stopAt = std::nullopt,
                    const std::function<void(const BattleCore&)>& atEnd = nullptr);
};

}  // namespace drumfield

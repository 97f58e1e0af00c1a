/*
 * Fights a logged battle again on a core of its own. Run starts the core from the logged set-up
 * and seed, then repeats one round: apply the actions logged for the current step count, see
 * whether to stop, run one step. Each way out goes through finish, which takes the status, step
 * count and digest from the core as it then stands.
 */
#include "src/battle/battle_replay.h"

#include "src/battle/location_data.h"
#include "src/framework/text/formats.h"

namespace drumfield {

namespace {

std::string LineOf(const BattleLogEntry& entry) { return "line " + std::to_string(entry.line) + ": "; }

// The figures in brackets are added only when the core knows the card, as the lookup may give
// null.
std::string RefusalText(const BattleCore& core, const BattleLogEntry& entry, CardRefusal refusal) {
  std::string text = LineOf(entry) + "the play of " + ResourceIdName(entry.card) + " on " +
                     std::to_string(entry.cell.x) + "," + std::to_string(entry.cell.y) + " at step " +
                     std::to_string(entry.step) + " is refused: " + CardRefusalName(refusal);
  const BattleCard* card = core.Card(entry.card);
  if (refusal == CardRefusal::NotEnoughMana && card) {
    text += " (it costs " + Formats::General(card->manaPrice) + ", " + Formats::General(core.GetMana()) + " left)";
  } else if (refusal == CardRefusal::Recharging && card) {
    text += " (" + Formats::General(card->cooldown) + " s of its cooldown left)";
  }
  return text;
}

}  // namespace

BattleReplay::Result BattleReplay::Run(const BattleLog& log, const std::vector<const FieldPiece*>& pieces,
                                       std::optional<int64_t> stopAt,
                                       const std::function<void(const BattleCore&)>& atEnd) {
  Result result;
  BattleCore core;
  core.SetCountsStatistics(false);
  core.Start(log.setup, pieces, log.seed);
  // Index of the first action not yet applied. It only moves forward, so the entries must be in
  // step order.
  size_t next = 0;
  const std::vector<BattleLogEntry>& entries = log.entries;
  auto finish = [&](std::string error) {
    if (atEnd) atEnd(core);
    result.error = std::move(error);
    result.status = core.GetStatus();
    result.steps = core.Steps();
    result.digest = core.Digest();
    return result;
  };
  // An action logged at step 53 is applied once 53 steps have run, before the next one.
  while (true) {
    // The actions logged before this step, in their order.
    for (; next < entries.size() && entries[next].step == core.Steps(); ++next) {
      const BattleLogEntry& entry = entries[next];
      switch (entry.kind) {
        case BattleLogEntry::Kind::Play:
          // An empty result means the card was accepted; a refusal ends the replay.
          if (auto refusal = core.Play(entry.card, entry.cell)) return finish(RefusalText(core, entry, *refusal));
          break;
        case BattleLogEntry::Kind::Revive:
          if (core.IsOver()) return finish(LineOf(entry) + "a revive after the battle was decided");
          core.Revive();
          break;
        case BattleLogEntry::Kind::Hold: core.HoldUnits(true); break;
        case BattleLogEntry::Kind::Release: core.HoldUnits(false); break;
        case BattleLogEntry::Kind::Win: core.DeclareVictory(); break;
        case BattleLogEntry::Kind::Lose: core.DeclareDefeat(); break;
        case BattleLogEntry::Kind::Taught:
          // The lessons came in this step; which came first changes nothing.
          for (const std::string& lesson : std::vector<std::string>(core.LessonsAwaited())) core.LessonAsked(lesson);
          break;
      }
    }
    // Tested after this step's actions and before the concession below, so a replay stopped where
    // the leader fell still shows him fallen. A revive logged on this step has had its turn by
    // then.
    if (stopAt && core.Steps() >= *stopAt) return finish("");
    // A leader the log does not revive stays dead.
    if (core.GetStatus() == BattleCore::Status::LeaderFallen) core.Concede();
    // Leaves the loop instead of finishing, so that leftover actions are still noticed.
    if (core.IsOver()) break;
    if (core.Steps() >= kMaxSteps) return finish("the battle was not decided after " + std::to_string(kMaxSteps) + " steps");
    if (!core.IsThinking()) return finish("nobody is left to decide: the battle can never end");
    core.Step();
  }
  // With the battle decided at step 300, an action logged at 320 was never reached and is reported
  // here.
  if (next < entries.size()) {
    return finish(LineOf(entries[next]) + "comes after the battle was decided at step " + std::to_string(core.Steps()));
  }
  return finish("");
}

}  // namespace drumfield

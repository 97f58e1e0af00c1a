/*
 * Fights the battle of a saved log again, on one or several threads at once, and prints how it
 * ended. `Main` parses the arguments and hands them to `Run`, which reads the log, loads what the
 * battles share, starts the workers and joins them before it looks at a result. The first thread's
 * end must match that of the others and, unless a stop was asked for, the end the log recorded.
 * Answers go to standard output and complaints to standard error, and the exit code tells a bad
 * command line from a failed replay.
 */
#include "src/simulation/replay_command.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/runner.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "src/battle/battle_log.h"
#include "src/battle/battle_replay.h"
#include "src/battle_view/field_pieces.h"
#include "src/battle/location_data.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/unit_data.h"
#include "src/battle/units_config.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/text/formats.h"
#include "src/framework/documents/input_limits.h"

namespace drumfield {

namespace {

constexpr const char* kPrefix = "drumfield replay: ";

// A battle log is a few kilobytes: a file past the document limit is no log,
// and a pipe or a device is never waited on or read without end.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  engine::FileContent file = engine::ReadRegularFile(path, InputLimits::kMaxDocumentBytes);
  if (!file.Ok()) {
    error = file.status == engine::FileStatus::TooLarge ? path + " is too large for a battle log"
                                                         : "cannot read " + path + ": " + file.error;
    return std::nullopt;
  }
  // A member is not moved on return by itself; without the move the whole text would be copied.
  return std::move(file.bytes);
}

// One line per object on the field: "unit 12 Goblin enemy 3,14 health 60/60 attack".
std::string UnitList(const BattleCore& core) {
  std::string text;
  for (const UnitData* unit : core.Location().units) {
    // States other than Move and Attack are listed as idle.
    const char* state = unit->state == UnitState::Move ? "move" : unit->state == UnitState::Attack ? "attack" : "idle";
    text += "unit " + std::to_string(unit->id) + " " + ResourceIdName(unit->resourceId) + " " +
            (unit->teamID == kPlayerTeam ? "player" : "enemy") + " " + std::to_string(unit->position.x) + "," +
            std::to_string(unit->position.y) + " health " + Formats::General(unit->GetStat(StatId::Health)) + "/" +
            Formats::General(unit->GetMaxStat(StatId::Health)) + " " + state + "\n";
  }
  return text;
}

// Words the replayed end and the recorded one alike, so that a mismatch message can be compared
// part by part.
std::string EndText(const std::string& result, int64_t step, uint64_t digest) {
  return result + " at step " + std::to_string(step) + ", digest " + DigestText(digest);
}

}  // namespace

std::string ReplayCommand::Usage() {
  return "usage: drumfield replay FILE [--threads N] [--stop-at STEP] [--units] [--assets DIR]\n"
         "  fights the battle of a battle log again (see --battle-log) and prints its end and digest;\n"
         "  --stop-at stops it after that many steps, --units lists the field where it ends or stops\n";
}

// Reads from left to right and gives up at the first problem. A repeated option replaces its
// earlier value, while a second file is an error.
std::optional<ReplayCommand::Options> ReplayCommand::Parse(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a wrong argument later in the line is still reported
      // instead of the help.
      options.help = true;
    } else if (arg == "--units") {
      options.units = true;
    } else if (arg == "--threads" || arg == "--assets" || arg == "--stop-at") {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken as the value whatever it looks like: `--assets --units` names a
      // folder called `--units`.
      const std::string& value = args[++i];
      if (arg == "--assets") {
        options.assets = value;
        continue;
      }
      if (arg == "--stop-at") {
        int64_t step = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), step);
        // The number parser stops at the first character it cannot use without calling that an
        // error. For `12x` it yields 12 and stops before the `x`, so the end must be compared too.
        if (ec != std::errc() || end != value.data() + value.size() || step < 0 || step > BattleReplay::kMaxSteps) {
          error = "--stop-at takes a step from 0 to " + std::to_string(BattleReplay::kMaxSteps);
          return std::nullopt;
        }
        options.stopAt = step;
        continue;
      }
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.threads);
      if (ec != std::errc() || end != value.data() + value.size() || options.threads < 1 ||
          options.threads > kMaxThreads) {
        error = "--threads takes a number from 1 to " + std::to_string(kMaxThreads);
        return std::nullopt;
      }
    } else if (arg.rfind("--", 0) == 0) {
      error = "unknown option " + arg;
      return std::nullopt;
    } else if (options.file.empty()) {
      // An argument with a single dash, other than `-h`, also lands here and is taken as the file
      // name.
      options.file = arg;
    } else {
      error = "one battle log at a time";
      return std::nullopt;
    }
  }
  // A request for help needs no file, so `Main` has to answer it before `Run` is called.
  if (options.file.empty() && !options.help) {
    error = "which battle log?";
    return std::nullopt;
  }
  return options;
}

int ReplayCommand::Run(const Options& options) {
  // Has to be in place before the tables and field pieces below are read.
  if (!options.assets.empty()) engine::Application::SetAssetsOverride(options.assets);
  std::string error;
  const std::optional<std::string> text = ReadFile(options.file, error);
  std::optional<BattleLog> log = text ? BattleLog::FromText(*text, error) : std::nullopt;
  if (!log) {
    // A read error already names the file, so the name is put in front only when the text was read
    // but is no valid log.
    std::fprintf(stderr, "%s%s%s\n", kPrefix, text ? (options.file + ": ").c_str() : "", error.c_str());
    return engine::kExitFailure;
  }

  // Everything shared is read here, on this thread, before any battle runs.
  ObjectsConfigLibrary::configs();
  // The results are dropped: the calls are here so that the tables are read now and not first by a
  // worker.
  UnitsConfigInUse();
  BuiltInUnitsConfig();
  FieldPieces pieces;
  const std::vector<const FieldPiece*> field = pieces.LoadAll(log->setup.fieldPieces);
  for (size_t i = 0; i < field.size(); ++i) {
    // `field` runs parallel to the names in the log. A missing piece keeps its null entry, so the
    // positions of the others do not shift.
    if (!field[i]) std::fprintf(stderr, "%sno field piece %s; the battle goes on without it\n", kPrefix,
                                log->setup.fieldPieces[i].c_str());
  }

  // The battle's development log would drown the answer.
  engine::PlatformLog::SetSink([](engine::PlatformLog::Level, const std::string&) {});
  // Sized before a thread starts, so each writes to its own element without a lock and nothing is
  // moved under it.
  std::vector<BattleReplay::Result> results(size_t(options.threads));
  std::vector<std::thread> workers;
  // Asked for on this thread; each worker then enters the same context for the length of its
  // replay.
  GameContext& game = GameContext::Current();
  // Slot 0 belongs to this thread, so `--threads 1` starts no worker.
  for (size_t t = 1; t < results.size(); ++t)
    workers.emplace_back([&, t] {
      GameContext::Scope reading(game);  // the unit tables, read alone
      results[t] = BattleReplay::Run(*log, field, options.stopAt);
    });
  std::string fieldUnits;
  // Only this replay gets the callback, so a single thread writes `fieldUnits`.
  results[0] = BattleReplay::Run(*log, field, options.stopAt, [&](const BattleCore& core) {
    if (options.units) fieldUnits = UnitList(core);
  });
  // The workers use locals of this function by reference, so they must be done before the results
  // are read or the function returns.
  for (std::thread& worker : workers) worker.join();
  // Changed only after the join, when no worker can still be logging.
  engine::PlatformLog::SetSink({});

  const BattleReplay::Result& first = results[0];
  if (!first.error.empty()) {
    std::fprintf(stderr, "%s%s: %s\n", kPrefix, options.file.c_str(), first.error.c_str());
    return engine::kExitFailure;
  }
  const std::string end = EndText(BattleStatusName(first.status), first.steps, first.digest);
  for (size_t t = 1; t < results.size(); ++t) {
    const BattleReplay::Result& other = results[t];
    // All three are compared, because two battles can end alike at the same step and still differ
    // in digest. Threads are counted from 1 in the message, so `results[1]` is thread 2.
    if (other.status != first.status || other.steps != first.steps || other.digest != first.digest) {
      std::fprintf(stderr, "%sthread %zu ended %s, the first %s\n", kPrefix, t + 1,
                   EndText(BattleStatusName(other.status), other.steps, other.digest).c_str(), end.c_str());
      return engine::kExitFailure;
    }
  }
  std::printf("result %s\nsteps %lld\ndigest %s\n%s", BattleStatusName(first.status),
              static_cast<long long>(first.steps), DigestText(first.digest).c_str(), fieldUnits.c_str());
  // Pushes the answer out before a possible mismatch message follows on the other stream.
  std::fflush(stdout);
  // A battle stopped on request may end short of the recorded step, so it is not held against the
  // log. A log without a recorded end passes once the threads agree.
  if (!options.stopAt && log->end && (log->end->result != BattleStatusName(first.status) || log->end->step != first.steps ||
                   log->end->digest != first.digest)) {
    std::fprintf(stderr, "%sthe battle ended %s, but the log recorded %s\n", kPrefix, end.c_str(),
                 EndText(log->end->result, log->end->step, log->end->digest).c_str());
    return engine::kExitFailure;
  }
  return engine::kExitOk;
}

int ReplayCommand::Main(const std::vector<std::string>& args) {
  std::string error;
  std::optional<Options> options = Parse(args, error);
  if (!options) {
    // Here the usage follows the complaint on standard error, while a request for help prints it
    // as the answer and succeeds.
    std::fprintf(stderr, "%s%s\n%s", kPrefix, error.c_str(), Usage().c_str());
    return engine::kExitBadCommandLine;
  }
  if (options->help) {
    std::fputs(Usage().c_str(), stdout);
    return engine::kExitOk;
  }
  return Run(*options);
}

}  // namespace drumfield

#include "src/simulation/simulate_command.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/runner.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "src/campaign/world_data.h"
#include "src/simulation/campaign_path.h"
#include "src/battle_view/field_pieces.h"
#include "src/simulation/simulation_report.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield {

namespace {

constexpr int kMaxRuns = 1000000;
constexpr int kMaxThreads = 256;
constexpr int kProgressBarWidth = 40;

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

std::optional<WorldId> WorldByName(const std::string& name) {
  for (const auto& entry : EnumEntries<WorldId>())
    if (entry.name == name && entry.value != WorldId::None) return entry.value;
  return std::nullopt;
}

std::string EnemyList(const WorldCellData& cell) {
  std::string text;
  for (const EnemySpawnInfo& e : cell.enemies)
    text += (text.empty() ? "" : ", ") + EnumName(e.unit) + " L" + std::to_string(e.level) + " x" +
            std::to_string(e.count);
  return text.empty() ? "none" : text;
}

std::string CardList(const SimulatedDeck& deck) {
  auto list = [&](const std::vector<ResourceId>& ids) {
    std::string text;
    for (ResourceId id : ids)
      text += (text.empty() ? "" : ", ") + EnumName(id) + " L" + std::to_string(deck.LevelOf(id));
    return text;
  };
  return list(deck.units) + "; " + list(deck.spells);
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::string error;
  if (engine::WriteFileSafely(path, text, &error)) return true;
  std::fprintf(stderr, "drumfield simulate: %s\n", error.c_str());
  return false;
}

// Redrawn only when the bar moves a percent, so a log of stderr stays short;
// `shownPercent` is the percent the bar shows.
void DrawProgress(size_t done, size_t total, size_t& shownPercent) {
  const size_t percent = total ? done * 100 / total : 100;
  if (percent == shownPercent && done < total) return;
  shownPercent = done >= total ? SIZE_MAX : percent;
  const size_t filled = total ? done * kProgressBarWidth / total : kProgressBarWidth;
  std::string bar(filled, '#');
  bar.resize(kProgressBarWidth, '.');
  std::fprintf(stderr, "\r[%s] %3zu%% %zu/%zu battles", bar.c_str(), percent, done, total);
  if (done >= total) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

std::string SimulateCommand::Usage() {
  return "usage: drumfield simulate --world NAME[,NAME...] (--cell X,Y | --all) [--runs N]\n"
         "                          [--bot greedy|random|idle[,...]] [--deck new|progression|FILE[,...]]\n"
         "                          [--threads N] [--seed S] [--out DIR] [--balance-md FILE]\n"
         "                          [--assets DIR] [--quiet]\n";
}

std::optional<SimulateCommand::Options> SimulateCommand::Parse(const std::vector<std::string>& args,
                                                               std::string& error) {
  Options options;
  std::vector<std::string> deciding;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (flag == "--all") {
      options.all = true;
      deciding.push_back(flag);
      continue;
    }
    if (flag == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = flag.rfind("--", 0) == 0 ? flag + " needs a value" : "unexpected argument '" + flag + "'";
      return std::nullopt;
    }
    const std::string value = args[++i];
    const bool decides = flag != "--threads" && flag != "--out" && flag != "--balance-md" && flag != "--assets";
    if (flag == "--world") {
      options.worlds = SplitList(value);
    } else if (flag == "--cell") {
      const size_t comma = value.find(',');
      engine::Int2 cell;
      if (comma == std::string::npos || !ParseNumber(std::string_view(value).substr(0, comma), cell.x) ||
          !ParseNumber(std::string_view(value).substr(comma + 1), cell.y)) {
        error = "--cell '" + value + "' needs two whole numbers, for example --cell 0,0";
        return std::nullopt;
      }
      options.cell = cell;
    } else if (flag == "--runs") {
      if (!ParseNumber(value, options.runs) || options.runs < 1 || options.runs > kMaxRuns) {
        error = "--runs '" + value + "' must be a whole number from 1 to " + std::to_string(kMaxRuns);
        return std::nullopt;
      }
    } else if (flag == "--bot") {
      options.bots.clear();
      for (const std::string& name : SplitList(value)) {
        auto bot = BattleBot::Parse(name);
        if (!bot) {
          error = "--bot: unknown bot '" + name + "' (bots: greedy, random, idle, tutorial)";
          return std::nullopt;
        }
        options.bots.push_back(*bot);
      }
    } else if (flag == "--deck") {
      options.decks = SplitList(value);
    } else if (flag == "--threads") {
      if (!ParseNumber(value, options.threads) || options.threads < 1 || options.threads > kMaxThreads) {
        error = "--threads '" + value + "' must be a whole number from 1 to " + std::to_string(kMaxThreads);
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      if (!ParseNumber(value, options.seed)) {
        error = "--seed '" + value + "' must be a whole number of 0 or more";
        return std::nullopt;
      }
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--balance-md") {
      options.balanceSheet = value;
    } else if (flag == "--assets") {
      options.assets = value;
    } else {
      error = "unknown option '" + flag + "'";
      return std::nullopt;
    }
    if (decides) {
      deciding.push_back(flag);
      deciding.push_back(value);
    }
  }
  if (options.help) return options;
  if (options.worlds.empty()) {
    error = "--world is missing";
    return std::nullopt;
  }
  for (const std::string& world : options.worlds) {
    if (!WorldByName(world)) {
      std::string known;
      for (const auto& entry : EnumEntries<WorldId>())
        if (entry.value != WorldId::None) known += (known.empty() ? "" : ", ") + std::string(entry.name);
      error = "--world: unknown world '" + world + "' (worlds: " + known + ")";
      return std::nullopt;
    }
  }
  if (options.all == options.cell.has_value()) {
    error = "give either --cell X,Y or --all";
    return std::nullopt;
  }
  for (const std::string& deck : options.decks) {
    if (deck.empty()) {
      error = "--deck: an empty deck name";
      return std::nullopt;
    }
  }
  options.resultArguments = "drumfield simulate";
  for (const std::string& arg : deciding) options.resultArguments += " " + arg;
  return options;
}

int SimulateCommand::Run(const Options& options) {
  // Where the results go is checked before any battle runs, so a mistyped
  // folder costs no simulation.
  std::string outError;
  if (!engine::PrepareWritableFolder(options.out, outError)) {
    std::fprintf(stderr, "drumfield simulate: --out: %s\n", outError.c_str());
    return engine::kExitBadCommandLine;
  }
  if (!options.balanceSheet.empty()) {
    std::error_code ec;
    const std::filesystem::path sheet(options.balanceSheet);
    const std::filesystem::path folder = sheet.parent_path().empty() ? "." : sheet.parent_path();
    if (!std::filesystem::is_directory(folder, ec) || std::filesystem::is_directory(sheet, ec)) {
      std::fprintf(stderr, "drumfield simulate: --balance-md: %s cannot be written (no such folder, or a folder)\n",
                   options.balanceSheet.c_str());
      return engine::kExitBadCommandLine;
    }
  }
  if (!options.assets.empty()) engine::Application::SetAssetsOverride(options.assets);
  const int threads =
      options.threads > 0 ? options.threads : int(std::max(1u, std::thread::hardware_concurrency()));

  // Everything is read up front, on this thread.
  struct Planned {
    SimulationRow row;
    SimulationJob job;
  };
  std::vector<Planned> planned;
  std::vector<WorldData> worlds;
  worlds.reserve(options.worlds.size());
  FieldPieces pieces;
  for (const std::string& worldName : options.worlds) {
    std::optional<WorldData> world = WorldData::Load(*WorldByName(worldName));
    if (!world || world->BattleCellCount() == 0) {
      std::fprintf(stderr, "drumfield simulate: the world %s has no battle cells (no %s)\n", worldName.c_str(),
                   WorldData::AssetPath(*WorldByName(worldName)).c_str());
      return engine::kExitFailure;
    }
    worlds.push_back(std::move(*world));
  }
  std::vector<CampaignPath> paths;
  for (const WorldData& world : worlds) paths.emplace_back(world);

  for (size_t w = 0; w < worlds.size(); ++w) {
    const CampaignPath& path = paths[w];
    std::vector<std::pair<int, const CampaignPath::Step*>> steps;
    for (size_t i = 0; i < path.Steps().size(); ++i) {
      const CampaignPath::Step& step = path.Steps()[i];
      if (options.cell && step.cell->GridPosition() != *options.cell) continue;
      steps.push_back({int(i) + 1, &step});
    }
    if (steps.empty()) {
      std::fprintf(stderr, "drumfield simulate: %s has no battle cell at %d,%d\n", options.worlds[w].c_str(),
                   options.cell->x, options.cell->y);
      return engine::kExitBadCommandLine;
    }
    for (BotKind bot : options.bots) {
      for (const std::string& deckName : options.decks) {
        std::optional<SimulatedDeck> fixedDeck;
        if (deckName != "new" && deckName != "progression") {
          std::string error;
          fixedDeck = SimulatedDecks::FromProfileFile(deckName, error);
          if (!fixedDeck) {
            std::fprintf(stderr, "drumfield simulate: --deck: %s\n", error.c_str());
            return engine::kExitBadCommandLine;
          }
        }
        for (const auto& [place, step] : steps) {
          const WorldCellData& cell = *step->cell;
          Planned plan;
          plan.row.world = options.worlds[w];
          plan.row.bot = BattleBot::Name(bot);
          plan.row.deck = deckName == "new" || deckName == "progression"
                              ? deckName
                              : std::filesystem::path(deckName).filename().string();
          plan.row.step = place;
          plan.row.grid = cell.GridPosition();
          plan.row.distance = step->distance;
          plan.row.enemies = EnemyList(cell);
          plan.job.bot = bot;
          plan.job.runs = options.runs;
          plan.job.deck = fixedDeck              ? *fixedDeck
                          : deckName == "new"    ? SimulatedDecks::NewProfile()
                                                 : SimulatedDecks::Progression(*step);
          plan.row.cards = CardList(plan.job.deck);
          plan.job.cell.enemies = cell.enemies;
          plan.job.cell.totalPieces = cell.totalChunks;
          for (const std::string& name : cell.chunks) {
            const FieldPiece* piece = pieces.Load(name);
            if (!piece) std::fprintf(stderr, "drumfield simulate: no field piece %s; it is left out\n", name.c_str());
            plan.job.cell.pieces.push_back(piece);
            plan.job.cell.pieceNames.push_back(name);
          }
          // The same cell gets the same battles whoever plays it, so bots and
          // decks are compared on equal fields.
          plan.job.seed = SimulationRunner::MixSeed(
              SimulationRunner::MixSeed(SimulationRunner::MixSeed(options.seed, w), uint64_t(int64_t(plan.row.grid.x))),
              uint64_t(int64_t(plan.row.grid.y)));
          planned.push_back(std::move(plan));
        }
      }
    }
  }

  std::vector<SimulationJob> jobs;
  size_t battles = 0;
  for (const Planned& plan : planned) {
    jobs.push_back(plan.job);
    battles += size_t(plan.job.runs);
  }
  SimulationRunner::Progress progress;
  if (!options.quiet && battles >= kProgressBarBattles) {
    progress = [shownPercent = SIZE_MAX](size_t done, size_t total) mutable { DrawProgress(done, total, shownPercent); };
  }
  // The battle's development log would drown the table.
  engine::PlatformLog::SetSink([](engine::PlatformLog::Level, const std::string&) {});
  const auto outcomes = SimulationRunner::Run(jobs, threads, progress);
  engine::PlatformLog::SetSink({});

  std::vector<SimulationRow> rows;
  for (size_t i = 0; i < planned.size(); ++i) {
    SimulationRow row = planned[i].row;
    row.stats = SimulationRunner::Summarize(outcomes[i]);
    rows.push_back(std::move(row));
  }

  std::fputs(SimulationReport::Table(rows).c_str(), stdout);
  std::fflush(stdout);
  const std::filesystem::path out(options.out);
  std::string stem;
  for (const std::string& world : options.worlds) stem += (stem.empty() ? "" : "-") + world;
  const std::filesystem::path csv = out / (stem + ".csv");
  const std::filesystem::path chart = out / (stem + ".svg");
  if (!WriteText(csv, SimulationReport::Csv(rows)) || !WriteText(chart, SimulationReport::Chart(rows))) {
    std::fprintf(stderr, "drumfield simulate: cannot write into %s\n", out.string().c_str());
    return engine::kExitFailure;
  }
  std::fprintf(stderr, "Wrote %s and %s\n", csv.string().c_str(), chart.string().c_str());
  if (!options.balanceSheet.empty()) {
    std::string sheet = SimulationReport::BalanceSheet(rows, options.resultArguments);
    for (size_t w = 0; w < worlds.size(); ++w) {
      sheet += SimulationReport::IncomeSheet(options.worlds[w], SimulationReport::IncomeAlongPath(worlds[w]));
    }
    if (!WriteText(options.balanceSheet, sheet)) {
      std::fprintf(stderr, "drumfield simulate: cannot write %s\n", options.balanceSheet.c_str());
      return engine::kExitFailure;
    }
    std::fprintf(stderr, "Wrote %s\n", options.balanceSheet.c_str());
  }
  return engine::kExitOk;
}

int SimulateCommand::Main(const std::vector<std::string>& args) {
  std::string error;
  std::optional<Options> options = Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "drumfield simulate: %s\n%s", error.c_str(), Usage().c_str());
    return engine::kExitBadCommandLine;
  }
  if (options->help) {
    std::fputs(Usage().c_str(), stdout);
    return engine::kExitOk;
  }
  return Run(*options);
}

}  // namespace drumfield

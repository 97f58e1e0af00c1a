/*
 * Plays the battles of chosen world cells in bulk and reports how they went, from command line to
 * written files. Main hands the arguments to Parse, and Run takes the options that come back,
 * loads worlds, decks and field pieces on the calling thread, and plans one row and one job for
 * each pairing of cell, bot and deck. The jobs go to the runner together, and their outcomes are
 * joined back to the rows by index. Run relies on Parse having checked the options, since it looks
 * up world names without testing the result.
 */
#include "src/simulation/simulate_command.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/runner.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "src/battle_view/field_pieces.h"
#include "src/campaign/cell_force.h"
#include "src/campaign/world_data.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/documents/input_limits.h"
#include "src/simulation/battle_sweep.h"
#include "src/simulation/campaign_journey.h"
#include "src/simulation/campaign_path.h"
#include "src/simulation/card_trials.h"
#include "src/simulation/simulation_report.h"
#include "src/simulation/simulation_runner.h"

namespace drumfield {

namespace {

// Parse enforces these two upper bounds for --runs and --threads, and refuses 0 and negative
// numbers for both flags.
constexpr int kMaxRuns = 1000000;
constexpr int kMaxThreads = 256;
constexpr int kProgressBarWidth = 40;

// Succeeds only when the whole text is one number: from_chars stops at the first character that
// does not fit, so "12x" leaves `end` short of the text's end. Leading spaces and a plus sign fail
// too, and so does a minus when T is unsigned.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Keeps empty items: "a,,b" gives "a", "" and "b", and an empty text gives one empty item. The
// result therefore holds at least one item, and weeding out empty names is left to Parse.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // For the last item `comma` is npos, and substr cuts the oversized count at the end of the
    // text.
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

// The match is exact, and None counts as unknown although the enum has an entry for it.
std::optional<WorldId> WorldByName(const std::string& name) {
  for (const auto& entry : EnumEntries<WorldId>())
    if (entry.name == name && entry.value != WorldId::None) return entry.value;
  return std::nullopt;
}

// Gives each spawn as unit, level and count, so a level 2 unit with a count of 3 ends in "L2 x3".
std::string EnemyList(const WorldCellData& cell) {
  std::string text;
  for (const EnemySpawnInfo& e : cell.enemies)
    text += (text.empty() ? "" : ", ") + EnumName(e.unit) + " L" + std::to_string(e.level) + " x" +
            std::to_string(e.count);
  return text.empty() ? "none" : text;
}

// Units stand before the semicolon and spells after it, each in deck order. A card without an
// entry in the deck's levels shows as L0, and an empty list leaves its side blank.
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

void DrawProgress(size_t done, size_t total) {
  // Redrawn only when the bar moves a percent, so a log of stderr stays short.
  static thread_local size_t shownPercent = SIZE_MAX;
  // Rounded down to whole percents: 3 of 400 battles is still 0 and draws nothing new, while 4 of
  // 400 is 1. A total of 0 counts as finished, which also avoids a division by zero.
  const size_t percent = total ? done * 100 / total : 100;
  if (percent == shownPercent && done < total) return;
  // Going back to SIZE_MAX at the end lets the next run on this thread draw its first bar whatever
  // percent it starts at.
  shownPercent = done >= total ? SIZE_MAX : percent;
  // At 50 of 200 battles this is 50 * 40 / 200 = 10 marks, and the resize below fills the other 30
  // places with dots.
  const size_t filled = total ? done * kProgressBarWidth / total : kProgressBarWidth;
  std::string bar(filled, '#');
  bar.resize(kProgressBarWidth, '.');
  std::fprintf(stderr, "\r[%s] %3zu%% %zu/%zu battles", bar.c_str(), percent, done, total);
  if (done >= total) std::fputc('\n', stderr);
  std::fflush(stderr);
}

// The field the cards are tried on: the first world's first field piece.
std::vector<const FieldPiece*> TrialField(FieldPieces& pieces, const std::map<WorldId, WorldData>& worlds) {
  // The map is ordered by WorldId, so the search starts at the lowest id loaded, not at the world
  // named first on the command line.
  for (const auto& [id, world] : worlds) {
    for (const WorldCellData& cell : world.cells) {
      if (cell.isDecor || cell.chunks.empty()) continue;
      // A piece that does not load sends the search on to the next cell, so the result is either
      // one loaded piece or empty.
      if (const FieldPiece* piece = pieces.Load(cell.chunks.front())) return {piece};
    }
  }
  return {};
}

}  // namespace

std::string SimulateCommand::Usage() {
  return "usage: drumfield simulate (--world NAME[,NAME...] (--cell X,Y | --all) | --all-worlds) [--runs N]\n"
         "                          [--bot greedy|random|idle|tutorial[,...]] [--deck new|progression|FILE[,...]]\n"
         "                          [--threads N] [--seed S] [--out DIR] [--balance-md FILE]\n"
         "                          [--balance-notes FILE] [--assets DIR] [--quiet]\n";
}

// Goes through the arguments once and then checks the rules between options, so the order of flags
// does not matter to those checks. `deciding` collects the flags and values that shape the
// results, in the order given.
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
    if (flag == "--all-worlds") {
      options.allWorlds = true;
      deciding.push_back(flag);
      continue;
    }
    if (flag == "--quiet") {
      options.quiet = true;
      continue;
    }
    // From here on a flag takes the next argument as its value, so one that stands last is
    // refused.
    if (i + 1 >= args.size()) {
      error = flag.rfind("--", 0) == 0 ? flag + " needs a value" : "unexpected argument '" + flag + "'";
      return std::nullopt;
    }
    const std::string value = args[++i];
    // The flags named here stay out of the recorded command: "--seed 5 --threads 8" adds only
    // "--seed 5" to it.
    const bool decides = flag != "--threads" && flag != "--out" && flag != "--balance-md" &&
                         flag != "--balance-notes" && flag != "--assets";
    if (flag == "--world") {
      options.worlds = SplitList(value);
    } else if (flag == "--cell") {
      const size_t comma = value.find(',');
      engine::Int2 cell;
      // Both halves must be whole numbers to their ends: "3,4,5" is refused because the text after
      // the first comma, "4,5", is not one number.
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
      // The list given replaces the default bot instead of adding to it.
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
      // The seed is unsigned, so ParseNumber itself turns down a minus sign and no range check is
      // needed.
      if (!ParseNumber(value, options.seed)) {
        error = "--seed '" + value + "' must be a whole number of 0 or more";
        return std::nullopt;
      }
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--balance-md") {
      options.balanceSheet = value;
    } else if (flag == "--balance-notes") {
      options.balanceNotes = value;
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
  // Help skips the checks below, so it can be asked for without naming a world. Errors met in the
  // loop above still come first.
  if (options.help) return options;
  if (options.allWorlds) {
    if (!options.worlds.empty() || options.cell || options.all) {
      error = "--all-worlds plays every cell of every world: give no --world, --cell or --all with it";
      return std::nullopt;
    }
    // Setting `all` satisfies the check for --cell or --all below. `worlds` stays empty, and Run
    // fills in the list itself.
    options.all = true;
  } else if (options.worlds.empty()) {
    error = "--world is missing (or give --all-worlds)";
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
  // The two sides are equal when both options were given or neither was, and both cases are
  // refused.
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

// Works in stages: check the outputs, load, plan, fight, report. A refused --out, --balance-md,
// --cell or --deck returns kExitBadCommandLine; a world without battle cells, unreadable notes or
// a failed write returns kExitFailure.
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
    // A bare file name has an empty parent path, which here means the current folder.
    const std::filesystem::path folder = sheet.parent_path().empty() ? "." : sheet.parent_path();
    // With an error_code these calls return false instead of throwing, so a sheet that does not
    // exist yet passes as long as its folder does.
    if (!std::filesystem::is_directory(folder, ec) || std::filesystem::is_directory(sheet, ec)) {
      std::fprintf(stderr, "drumfield simulate: --balance-md: %s cannot be written (no such folder, or a folder)\n",
                   options.balanceSheet.c_str());
      return engine::kExitBadCommandLine;
    }
  }
  // Must be set before the first world is loaded below.
  if (!options.assets.empty()) engine::Application::SetAssetsOverride(options.assets);
  // hardware_concurrency may return 0 when the number of cores is unknown, so at least one thread
  // is ensured.
  const int threads =
      options.threads > 0 ? options.threads : int(std::max(1u, std::thread::hardware_concurrency()));

  // Everything is read up front, on this thread.
  std::vector<WorldId> asked;
  if (options.allWorlds) {
    for (WorldId world : CampaignJourney::WorldsInOrder()) {
      // A world without data or battle cells is passed over here, while one named with --world
      // ends the run further down.
      std::optional<WorldData> data = WorldData::Load(world);
      if (data && data->BattleCellCount() > 0) asked.push_back(world);
    }
  } else {
    // The dereference depends on Parse having refused unknown names.
    for (const std::string& name : options.worlds) asked.push_back(*WorldByName(name));
  }
  std::vector<std::string> decks = options.decks;
  // The whole campaign is always set against what a new player would do.
  if (options.allWorlds && std::find(decks.begin(), decks.end(), "new") == decks.end()) decks.insert(decks.begin(), "new");
  const bool progression = std::find(decks.begin(), decks.end(), "progression") != decks.end();

  // The worlds played: those asked for and, for a progressing player, every
  // world of the campaign before the last of them, which it crosses first.
  const std::vector<WorldId> campaign = CampaignJourney::WorldsInOrder();
  // Index of the furthest asked world in campaign order: worlds at 1 and 3 give 3. A world outside
  // the campaign gives campaign.size(), which is why the loop that loads the way there also checks
  // the size.
  size_t lastAsked = 0;
  for (WorldId world : asked)
    lastAsked = std::max(lastAsked, size_t(std::find(campaign.begin(), campaign.end(), world) - campaign.begin()));
  std::map<WorldId, WorldData> worlds;
  for (WorldId world : asked) {
    std::optional<WorldData> data = WorldData::Load(world);
    if (!data || data->BattleCellCount() == 0) {
      std::fprintf(stderr, "drumfield simulate: the world %s has no battle cells (no %s)\n", EnumName(world).c_str(),
                   WorldData::AssetPath(world).c_str());
      return engine::kExitFailure;
    }
    worlds[world] = std::move(*data);
  }
  if (progression) {
    for (size_t i = 0; i <= lastAsked && i < campaign.size(); ++i) {
      if (worlds.contains(campaign[i])) continue;
      // A world without a map yet is no part of the way.
      std::optional<WorldData> data = WorldData::Load(campaign[i]);
      if (data && data->BattleCellCount() > 0) worlds[campaign[i]] = std::move(*data);
    }
  }
  // Built once `worlds` is complete. The journey's legs point into both maps, so their entries
  // have to stay in place from here on.
  std::map<WorldId, CampaignPath> paths;
  for (const auto& [id, world] : worlds) paths.emplace(id, CampaignPath(world));

  std::optional<CampaignJourney> journey;
  if (progression) {
    std::vector<CampaignJourney::Leg> legs;
    // Legs follow the campaign's order, whatever order the worlds were asked for in.
    for (WorldId world : campaign)
      if (worlds.contains(world)) legs.push_back({&worlds.at(world), &paths.at(world)});
    journey.emplace(legs, options.seed);
    for (const std::string& warning : journey->Warnings())
      std::fprintf(stderr, "drumfield simulate: the progressing player: %s\n", warning.c_str());
  }

  // Keeps a job beside the row it will fill, so that the outcome at index i belongs to planned[i].
  struct Planned {
    SimulationRow row;
    SimulationJob job;
  };
  std::vector<Planned> planned;
  FieldPieces pieces;
  for (WorldId worldId : asked) {
    const CampaignPath& path = paths.at(worldId);
    const std::string worldName = EnumName(worldId);
    std::vector<std::pair<int, const CampaignPath::Step*>> steps;
    for (size_t i = 0; i < path.Steps().size(); ++i) {
      const CampaignPath::Step& step = path.Steps()[i];
      if (options.cell && step.cell->GridPosition() != *options.cell) continue;
      // The place is counted from 1 along the whole path, so a cell picked with --cell keeps its
      // number: the third step stays 3.
      steps.push_back({int(i) + 1, &step});
    }
    if (steps.empty()) {
      std::fprintf(stderr, "drumfield simulate: %s has no battle cell at %d,%d\n", worldName.c_str(), options.cell->x,
                   options.cell->y);
      return engine::kExitBadCommandLine;
    }
    // Rows come out grouped by world, then bot, then deck, with the cells in path order inside
    // each group.
    for (BotKind bot : options.bots) {
      for (const std::string& deckName : decks) {
        std::optional<SimulatedDeck> fixedDeck;
        // Any name other than the two built-in ones is a profile file. It is read before the cells
        // are planned, so a bad file ends the run before any battle.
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
          // Null without a progressing player, and also when the journey has no stop at this cell.
          const CampaignJourney::Stop* stop = journey ? journey->Find(worldId, cell.GridPosition()) : nullptr;
          Planned plan;
          plan.row.world = worldName;
          plan.row.bot = BattleBot::Name(bot);
          plan.row.deck = deckName == "new" || deckName == "progression"
                              ? deckName
                              : std::filesystem::path(deckName).filename().string();
          plan.row.step = place;
          plan.row.grid = cell.GridPosition();
          plan.row.distance = step->distance;
          plan.row.enemies = EnemyList(cell);
          plan.row.force = CellForce::Of(cell.enemies, cell.totalChunks);
          plan.row.far = path.IsFar(*step);
          plan.row.farEnd = path.IsFarEnd(*step);
          if (stop) plan.row.income = stop->income;
          plan.job.bot = bot;
          plan.job.runs = options.runs;
          // A profile file's deck comes first. A progressing player without a stop at this cell
          // falls back to the new profile's deck.
          plan.job.deck = fixedDeck              ? *fixedDeck
                          : deckName == "new"    ? SimulatedDecks::NewProfile()
                          : stop                 ? stop->deck
                                                 : SimulatedDecks::NewProfile();
          plan.row.cards = CardList(plan.job.deck);
          plan.job.cell = BattleSweep::CellOf(cell, pieces);
          // `pieces` runs parallel to the cell's chunks, and a null entry marks a chunk whose
          // piece was not found.
          for (size_t i = 0; i < cell.chunks.size(); ++i) {
            if (!plan.job.cell.pieces[i])
              std::fprintf(stderr, "drumfield simulate: no field piece %s; it is left out\n", cell.chunks[i].c_str());
          }
          // The same cell gets the same battles whoever plays it and whatever
          // else is played, so bots and decks are compared on equal fields.
          plan.job.seed = SimulationRunner::MixSeed(
              SimulationRunner::MixSeed(SimulationRunner::MixSeed(options.seed, uint64_t(worldId)),
                                        uint64_t(int64_t(plan.row.grid.x))),
              uint64_t(int64_t(plan.row.grid.y)));
          planned.push_back(std::move(plan));
        }
      }
    }
  }

  std::vector<SimulationJob> jobs;
  size_t battles = 0;
  // Jobs are copied in planned order, because the rows are matched to the outcomes by index
  // afterwards. Ten cells, two bots, one deck and 100 runs make 20 jobs and 2000 battles.
  for (const Planned& plan : planned) {
    jobs.push_back(plan.job);
    battles += size_t(plan.job.runs);
  }
  SimulationRunner::Progress progress;
  // Otherwise `progress` stays empty and no bar is drawn.
  if (!options.quiet && battles >= kProgressBarBattles) progress = DrawProgress;
  // The battle's development log would drown the table.
  engine::PlatformLog::SetSink([](engine::PlatformLog::Level, const std::string&) {});
  const auto outcomes = SimulationRunner::Run(jobs, threads, progress);
  // The cards' values for their mana belong to the whole campaign's sheet.
  std::vector<CardValue> cards;
  // --all-worlds prints the balance sheet on stdout even without --balance-md, so the card values
  // are needed in either case.
  if (options.allWorlds || !options.balanceSheet.empty())
    cards = CardTrials::Measure(TrialField(pieces, worlds), kCardTrialRuns, threads, options.seed);
  // Cleared only after the card trials, so that their battles are kept out of the log as well.
  engine::PlatformLog::SetSink({});

  std::vector<SimulationRow> rows;
  for (size_t i = 0; i < planned.size(); ++i) {
    SimulationRow row = planned[i].row;
    row.stats = SimulationRunner::Summarize(outcomes[i]);
    rows.push_back(std::move(row));
  }

  BalanceSheetInput sheet;
  sheet.command = options.resultArguments;
  sheet.rows = rows;
  sheet.cards = cards;
  // Income is listed for the asked worlds only, not for those loaded just because the progressing
  // player crosses them.
  for (WorldId world : asked)
    sheet.income.emplace_back(EnumName(world), SimulationReport::IncomeAlongPath(worlds.at(world)));
  if (!options.balanceNotes.empty()) {
    // The size limit bounds how much of the notes file is taken into memory.
    engine::FileContent notes = engine::ReadRegularFile(options.balanceNotes, InputLimits::kMaxDocumentBytes);
    if (!notes.Ok()) {
      std::fprintf(stderr, "drumfield simulate: --balance-notes: %s\n", notes.error.c_str());
      return engine::kExitFailure;
    }
    sheet.notes = std::move(notes.bytes);
  }
  std::filesystem::path chartBeside;
  if (!options.balanceSheet.empty()) {
    // The chart takes the sheet's name, so "docs/balance.md" gets "docs/balance.svg". The sheet
    // refers to it by file name alone, as the two lie in one folder.
    chartBeside = std::filesystem::path(options.balanceSheet).replace_extension(".svg");
    sheet.chartFile = chartBeside.filename().string();
  }

  std::fputs((options.allWorlds ? SimulationReport::BalanceSheet(sheet) : SimulationReport::Table(rows)).c_str(),
             stdout);
  // Flushed before the messages on stderr, so the table comes first when both streams go to one
  // place.
  std::fflush(stdout);
  const std::filesystem::path out(options.out);
  std::string stem;
  // Joins the asked worlds into one file name: worlds A and B write "A-B.csv" and "A-B.svg".
  for (WorldId world : asked) stem += (stem.empty() ? "" : "-") + EnumName(world);
  const std::filesystem::path csv = out / (stem + ".csv");
  const std::filesystem::path chart = out / (stem + ".svg");
  const std::string chartText = SimulationReport::Chart(rows);
  // The chart is not attempted once the CSV has failed. WriteText has already printed the cause,
  // and the message here adds the folder.
  if (!WriteText(csv, SimulationReport::Csv(rows)) || !WriteText(chart, chartText)) {
    std::fprintf(stderr, "drumfield simulate: cannot write into %s\n", out.string().c_str());
    return engine::kExitFailure;
  }
  std::fprintf(stderr, "Wrote %s and %s\n", csv.string().c_str(), chart.string().c_str());
  if (!options.balanceSheet.empty()) {
    if (!WriteText(options.balanceSheet, SimulationReport::BalanceSheet(sheet)) ||
        !WriteText(chartBeside, chartText)) {
      std::fprintf(stderr, "drumfield simulate: cannot write %s\n", options.balanceSheet.c_str());
      return engine::kExitFailure;
    }
    std::fprintf(stderr, "Wrote %s and %s\n", options.balanceSheet.c_str(), chartBeside.string().c_str());
  }
  return engine::kExitOk;
}

// Bad arguments print the error and the usage on stderr, while a request for help prints the usage
// on stdout and counts as success.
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

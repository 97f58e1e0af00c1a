#include "src/simulation/simulation_report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

#include "src/campaign/cell_force.h"
#include "src/economy/glory_path.h"
#include "src/economy/shop.h"
#include "src/framework/core/enum_names.h"
#include "src/simulation/campaign_path.h"

namespace drumfield {

namespace {

constexpr double kPercent = 100;

std::string Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(size_t(std::max(0, length)), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

std::string CellName(const SimulationRow& row) { return std::to_string(row.grid.x) + "," + std::to_string(row.grid.y); }

std::string SeriesName(const SimulationRow& row) { return row.bot + " / " + row.deck; }

// Rows grouped by world, bot and deck, in the order they first appear.
std::vector<std::vector<const SimulationRow*>> GroupSeries(const std::vector<SimulationRow>& rows, bool byWorld) {
  std::vector<std::string> keys;
  std::map<std::string, std::vector<const SimulationRow*>> groups;
  for (const SimulationRow& row : rows) {
    const std::string key = (byWorld ? row.world + "|" : "") + SeriesName(row);
    if (!groups.contains(key)) keys.push_back(key);
    groups[key].push_back(&row);
  }
  std::vector<std::vector<const SimulationRow*>> series;
  for (const std::string& key : keys) series.push_back(groups[key]);
  return series;
}

// --- the chart ---

constexpr double kChartWidth = 960;
constexpr double kPanelHeight = 260;
constexpr double kMarginLeft = 70;
constexpr double kMarginRight = 200;
constexpr double kMarginTop = 50;
constexpr double kPanelGap = 70;
constexpr double kTimeStepSeconds = 30;
constexpr int kGridLines = 4;
const char* const kSeriesColours[] = {"#e4572e", "#2e86ab", "#59a14f", "#b07aa1", "#f2a541", "#4e5d6c"};

// Room for one bar, and the space between two cells' bars.
constexpr double kBarWidth = 5;
constexpr double kBarGap = 2;

struct ChartPanel {
  double top;
  double maxValue;
  double plotWidth;
  double Y(double value) const { return top + kPanelHeight * (1 - std::clamp(value / maxValue, 0.0, 1.0)); }
};

}  // namespace

std::string SimulationReport::Table(const std::vector<SimulationRow>& rows) {
  std::string text;
  for (const auto& series : GroupSeries(rows, true)) {
    const SimulationRow& first = *series.front();
    text += Printf("%s, %s bot, %s deck, %d battles a cell\n", first.world.c_str(), first.bot.c_str(),
                   first.deck.c_str(), first.stats.runs);
    text += Printf("%4s %-7s %5s %7s %-13s %7s %7s %7s %6s %6s  %s\n", "step", "cell", "wins", "rate", "95% interval",
                   "median", "p90", "leader", "cards", "mana", "enemies");
    for (const SimulationRow* row : series) {
      const CellStats& s = row->stats;
      text += Printf("%4d %-7s %5d %6.1f%% %5.1f-%5.1f%% %6.1fs %6.1fs %6.0f%% %6.1f %6.2f  %s\n", row->step,
                     CellName(*row).c_str(), s.wins, s.winRate * kPercent, s.winLow * kPercent,
                     s.winHigh * kPercent, s.timeMedian, s.timeP90, s.leaderHealth * kPercent, s.cardsPlayed,
                     s.manaUnspent, row->enemies.c_str());
      // The hint-following player also tells whether the tutorial got to teach everything.
      if (row->bot == BattleBot::Name(BotKind::Tutorial) && s.runs > 0) {
        text += Printf("     every lesson asked for before the end: %d of %d battles, %.1f%%\n", s.allLessons, s.runs,
                       double(s.allLessons) / s.runs * kPercent);
      }
    }
    text += "\n";
  }
  return text;
}

std::string SimulationReport::Csv(const std::vector<SimulationRow>& rows) {
  std::string text =
      "world,bot,deck,step,cell_x,cell_y,distance,runs,wins,timeouts,win_rate,win_low,win_high,time_median,"
      "time_p90,leader_health,cards_played,mana_unspent,enemies,cards\n";
  for (const SimulationRow& row : rows) {
    const CellStats& s = row.stats;
    text += Printf("%s,%s,%s,%d,%d,%d,%d,%d,%d,%d,%.4f,%.4f,%.4f,%.3f,%.3f,%.4f,%.3f,%.3f,\"%s\",\"%s\"\n",
                   row.world.c_str(), row.bot.c_str(), row.deck.c_str(), row.step, row.grid.x, row.grid.y,
                   row.distance, s.runs, s.wins, s.timeouts, s.winRate, s.winLow, s.winHigh, s.timeMedian, s.timeP90,
                   s.leaderHealth, s.cardsPlayed, s.manaUnspent, row.enemies.c_str(), row.cards.c_str());
  }
  return text;
}

std::string SimulationReport::Chart(const std::vector<SimulationRow>& rows) {
  // x: the place on the path; worlds follow one another.
  std::vector<std::string> worlds;
  std::map<std::string, int> worldSteps;
  for (const SimulationRow& row : rows) {
    if (!worldSteps.contains(row.world)) worlds.push_back(row.world);
    worldSteps[row.world] = std::max(worldSteps[row.world], row.step);
  }
  std::map<std::string, int> worldStart;
  int totalSteps = 0;
  for (const std::string& world : worlds) {
    worldStart[world] = totalSteps;
    totalSteps += worldSteps[world];
  }
  // A line that never wins only shows the time limit; it stays out of the
  // time panel, where it would squash every other line.
  auto winsSomewhere = [](const std::vector<const SimulationRow*>& line) {
    return std::any_of(line.begin(), line.end(), [](const SimulationRow* row) { return row->stats.wins > 0; });
  };
  const auto series = GroupSeries(rows, false);
  const size_t seriesCount = std::max<size_t>(1, series.size());
  // Every series gets a bar of its own in each cell's slot, side by side.
  const double plotWidth = std::max(kChartWidth - kMarginLeft - kMarginRight,
                                    double(std::max(1, totalSteps)) * (double(seriesCount) * kBarWidth + kBarGap));
  const double chartWidth = kMarginLeft + plotWidth + kMarginRight;
  double longest = 0;
  for (const auto& line : series)
    if (winsSomewhere(line))
      for (const SimulationRow* row : line) longest = std::max(longest, row->stats.timeMedian);
  const ChartPanel winPanel{kMarginTop, 1, plotWidth};
  const ChartPanel timePanel{kMarginTop + kPanelHeight + kPanelGap,
                             std::max(1.0, std::ceil(longest / kTimeStepSeconds)) * kTimeStepSeconds, plotWidth};
  const double height = timePanel.top + kPanelHeight + kMarginTop;
  const double slot = plotWidth / std::max(1, totalSteps);
  auto slotLeft = [&](const SimulationRow& row) { return kMarginLeft + slot * (worldStart[row.world] + row.step - 1); };
  auto x = [&](const SimulationRow& row) { return slotLeft(row) + slot / 2; };

  std::string svg = Printf(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
      "font-family=\"sans-serif\" font-size=\"13\">\n",
      chartWidth, height, chartWidth, height);
  svg += Printf("<rect width=\"%.0f\" height=\"%.0f\" fill=\"#fdfaf3\"/>\n", chartWidth, height);
  // The far cells, where growing stronger must show, on a darker ground.
  std::set<std::pair<std::string, int>> farShaded;
  for (const SimulationRow& row : rows) {
    if (!row.far || !farShaded.insert({row.world, row.step}).second) continue;
    for (const ChartPanel* p : {&winPanel, &timePanel})
      svg += Printf("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#ece4d0\"/>\n", slotLeft(row),
                    p->top, slot, kPanelHeight);
  }
  auto panel = [&](const ChartPanel& p, const char* title, bool percent) {
    svg += Printf("<text x=\"%.0f\" y=\"%.0f\" font-size=\"16\" font-weight=\"bold\" fill=\"#333\">%s</text>\n",
                  kMarginLeft, p.top - 14, title);
    for (int i = 0; i <= kGridLines; ++i) {
      const double value = p.maxValue * i / kGridLines;
      const double y = p.Y(value);
      svg += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", kMarginLeft, y,
                    kMarginLeft + p.plotWidth, y);
      const std::string label = percent ? Printf("%.0f%%", value * kPercent) : Printf("%.0f s", value);
      svg += Printf("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\" fill=\"#555\">%s</text>\n", kMarginLeft - 8,
                    y + 4, label.c_str());
    }
    svg += Printf("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"#888\"/>\n",
                  kMarginLeft, p.top, p.plotWidth, kPanelHeight);
    // Where one world ends and the next begins.
    for (const std::string& world : worlds) {
      const double left = kMarginLeft + p.plotWidth * worldStart[world] / std::max(1, totalSteps);
      svg += Printf("<text x=\"%.1f\" y=\"%.1f\" fill=\"#888\">%s</text>\n", left + 6, p.top + 16, world.c_str());
      if (worldStart[world] > 0)
        svg += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#888\" stroke-dasharray=\"4 4\"/>\n",
                      left, p.top, left, p.top + kPanelHeight);
    }
    svg += Printf("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" fill=\"#555\">campaign path (cells in the "
                  "order they open; far cells shaded)</text>\n",
                  kMarginLeft + p.plotWidth / 2, p.top + kPanelHeight + 34);
  };
  panel(winPanel, "Win rate (bars; whiskers: 95% interval)", true);
  panel(timePanel, "Median battle time", false);

  const double barWidth = std::max(1.0, (slot - kBarGap) / double(seriesCount));
  for (size_t i = 0; i < series.size(); ++i) {
    const bool timed = winsSomewhere(series[i]);
    const char* colour = kSeriesColours[i % std::size(kSeriesColours)];
    std::string timeLine;
    for (const SimulationRow* row : series[i]) {
      const double left = slotLeft(*row) + kBarGap / 2 + barWidth * double(i);
      const double top = winPanel.Y(row->stats.winRate);
      svg += Printf("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n", left, top, barWidth,
                    winPanel.top + kPanelHeight - top, colour);
      const double mid = left + barWidth / 2;
      svg += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#333\" stroke-width=\"1\"/>\n", mid,
                    winPanel.Y(row->stats.winLow), mid, winPanel.Y(row->stats.winHigh));
      timeLine += Printf("%.1f,%.1f ", x(*row), timePanel.Y(row->stats.timeMedian));
    }
    if (timed) {
      svg += Printf("<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"2.5\" points=\"", colour) + timeLine +
             "\"/>\n";
      for (const SimulationRow* row : series[i])
        svg += Printf("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"%s\"/>\n", x(*row),
                      timePanel.Y(row->stats.timeMedian), colour);
    }
    const double legendY = kMarginTop + 10 + 24 * double(i);
    const double legendX = chartWidth - kMarginRight + 20;
    svg += Printf("<rect x=\"%.1f\" y=\"%.1f\" width=\"28\" height=\"10\" fill=\"%s\"/>\n", legendX, legendY - 5,
                  colour);
    svg += Printf("<text x=\"%.1f\" y=\"%.1f\" fill=\"#333\">%s%s</text>\n", legendX + 36, legendY + 4,
                  SeriesName(*series[i].front()).c_str(), timed ? "" : " (no wins)");
  }
  svg += "</svg>\n";
  return svg;
}

namespace {

std::string Percent(double share) { return Printf("%.1f %%", share * kPercent); }

std::string RateWithInterval(const CellStats& s) {
  return Printf("%.1f %% (%.1f–%.1f), %.0f s", s.winRate * kPercent, s.winLow * kPercent, s.winHigh * kPercent,
                s.timeMedian);
}

// The first series of a world with this deck, in the order the rows came.
std::vector<const SimulationRow*> SeriesOf(const std::vector<std::vector<const SimulationRow*>>& series,
                                           const std::string& world, const std::string& deck) {
  for (const auto& line : series)
    if (line.front()->world == world && line.front()->deck == deck) return line;
  return {};
}

const SimulationRow* AtStep(const std::vector<const SimulationRow*>& line, int step) {
  for (const SimulationRow* row : line)
    if (row->step == step) return row;
  return nullptr;
}

// How a world meets the campaign's targets, as one line of the summary.
std::string WorldSummary(const std::string& world, const std::vector<const SimulationRow*>& fresh,
                         const std::vector<const SimulationRow*>& grown) {
  std::string first = "—", end = "—", gap = "—";
  if (const SimulationRow* row = AtStep(grown, 1)) first = Percent(row->stats.winRate);
  std::string ends;
  for (const SimulationRow* row : grown)
    if (row->farEnd) ends += (ends.empty() ? "" : ", ") + Percent(row->stats.winRate) + " at " + CellName(*row);
  if (!ends.empty()) end = ends;
  const SimulationRow* least = nullptr;
  double leastGap = 0;
  for (const SimulationRow* row : grown) {
    if (!row->far) continue;
    const SimulationRow* baseline = AtStep(fresh, row->step);
    if (!baseline) continue;
    const double difference = row->stats.winRate - baseline->stats.winRate;
    if (!least || difference < leastGap) {
      least = row;
      leastGap = difference;
    }
  }
  if (least) gap = Printf("%+.1f points at %s", leastGap * kPercent, CellName(*least).c_str());
  return Printf("| %s | %zu | %s | %s | %s |\n", world.c_str(), std::max(grown.size(), fresh.size()), first.c_str(),
                end.c_str(), gap.c_str());
}

}  // namespace

std::string SimulationReport::BalanceSheet(const BalanceSheetInput& input) {
  std::string text = "# Campaign balance\n\n";
  text += "Written by the balance simulator; do not edit by hand. Made with:\n\n    " + input.command + "\n\n";
  if (!input.chartFile.empty()) text += "![Win rates and battle times along the campaign](" + input.chartFile + ")\n\n";
  text += "Every cell is fought by each bot with each deck. *new* is a new profile's deck at level 1; *progression* is\n"
          "the deck of a player who has won every cell before it, world after world, taking each reward as the game\n"
          "pays it (chests opened with their seeded contents, the glory path's rewards claimed as they come), who\n"
          "summons a new card as soon as it is affordable, keeps in the deck the units worth most for their mana and\n"
          "spends the rest of the gold on the deck's cheapest upgrade first. Win rates carry their 95 % interval,\n"
          "then the median battle time in seconds of battle. Force is the cell's TOTAL_FORCE; gold and gems are what\n"
          "that player's victory on the cell paid, chests and glory path included. Far cells (marked) are those at\n"
          "least three quarters of the longest way out; the far end is the farthest.\n";

  const auto series = GroupSeries(input.rows, true);
  std::vector<std::string> worlds;
  for (const auto& line : series)
    if (std::find(worlds.begin(), worlds.end(), line.front()->world) == worlds.end())
      worlds.push_back(line.front()->world);

  text += "\n## Summary\n\n";
  text += "Targets: the first cell of every world after the first at least 95 % for a progressing player; every\n"
          "world's far end from 60 % to 85 %; on every far cell the progressing player at least 10 points above\n"
          "the new deck (greedy bot throughout).\n\n";
  text += "| world | cells | first cell, progression | far end, progression | far cells: progression − new, least |\n";
  text += "|---|---:|---:|---|---|\n";
  for (const std::string& world : worlds)
    text += WorldSummary(world, SeriesOf(series, world, "new"), SeriesOf(series, world, "progression"));

  for (const std::string& world : worlds) {
    std::vector<std::vector<const SimulationRow*>> lines;
    for (const auto& line : series)
      if (line.front()->world == world) lines.push_back(line);
    const auto grown = SeriesOf(series, world, "progression");
    text += Printf("\n## %s (%d battles a cell)\n\n", world.c_str(), lines.front().front()->stats.runs);
    text += "| step | cell | far | force | enemies |";
    std::string rule = "|---:|---|---|---:|---|";
    for (const auto& line : lines) {
      text += " " + SeriesName(*line.front()) + " |";
      rule += "---|";
    }
    text += " gold | gems | progressing deck |\n";
    text += rule + "---:|---:|---|\n";
    for (const SimulationRow* row : lines.front()) {
      text += Printf("| %d | %s | %s | %.0f | %s |", row->step, CellName(*row).c_str(),
                     row->farEnd ? "end" : row->far ? "far" : "", row->force, row->enemies.c_str());
      for (const auto& line : lines) {
        const SimulationRow* cell = AtStep(line, row->step);
        text += " " + (cell ? RateWithInterval(cell->stats) : std::string("—")) + " |";
      }
      if (row->income) {
        text += Printf(" %.0f | %.0f |", row->income->gold, row->income->gems);
      } else {
        text += " — | — |";
      }
      const SimulationRow* progressing = AtStep(grown, row->step);
      text += " " + (progressing ? progressing->cards : std::string("—")) + " |\n";
    }
  }

  if (!input.cards.empty()) text += CardSheet(input.cards);
  for (const auto& [world, income] : input.income) text += IncomeSheet(world, income);
  if (!input.notes.empty()) text += "\n" + input.notes;
  return text;
}

std::string SimulationReport::CardSheet(const std::vector<CardValue>& cards) {
  std::string text = "\n## Cards: value for their mana\n\n";
  std::string pack;
  for (const auto& enemy : CardTrials::kReferencePack)
    pack += (pack.empty() ? "" : ", ") + std::to_string(enemy.count) + " " + ResourceIdName(enemy.unit);
  text += Printf("Each card alone in the hand beside the leader, played by the greedy bot against a pack of %s, all\n"
                 "at the card's level; value is the enemy health removed for each mana point paid for the card, beyond what the\n"
                 "leader alone removes, with its 95 %% interval. Spells work on the units beside them, so a spell is tried\n"
                 "beside a %s of its level and measured against the %s alone. A card is a strict loss when a card of its\n"
                 "kind (unit or spell) that costs less mana brings more for each mana point, the two intervals apart.\n"
                 "Leaders are never paid for and stand at level 1 in every battle; they are not tried.\n\n",
                 pack.c_str(), ResourceIdName(CardTrials::kSpellEscort).c_str(),
                 ResourceIdName(CardTrials::kSpellEscort).c_str());
  text += "| card | kind | mana | opens with |";
  std::string rule = "|---|---|---:|---|";
  if (!cards.empty()) {
    for (const CardTrialResult& level : cards.front().levels) {
      text += Printf(" L%d value | L%d wins |", level.level, level.level);
      rule += "---:|---:|";
    }
  }
  text += " verdict |\n" + rule + "---|\n";
  for (const CardValue& card : cards) {
    text += Printf("| %s | %s | %.0f | %s |", ResourceIdName(card.card).c_str(), card.spell ? "spell" : "unit",
                   card.manaPrice, EnumName(card.unlockWorld).c_str());
    for (const CardTrialResult& level : card.levels)
      text += Printf(" %.1f (%.1f–%.1f) | %.0f %% |", level.value, level.low, level.high, level.winRate * kPercent);
    const std::string verdict = card.IsStrictLoss()
                                    ? Printf("strict loss at L%d: %s costs less and brings more", card.lostAtLevel,
                                             ResourceIdName(card.beatenBy).c_str())
                                    : std::string("fair for its mana");
    text += " " + verdict + " |\n";
  }
  return text;
}

std::vector<PathIncomeRow> SimulationReport::IncomeAlongPath(const WorldData& world) {
  auto config = GloryPath::Config();
  GloryPathSet track = config && !config->sets.empty() ? config->sets.front() : GloryPathConfig().sets.front();
  GloryPath::ComputeStarts(track);
  std::vector<PathIncomeRow> rows;
  double glory = 0, gems = 0;
  const CampaignPath path(world);
  for (const CampaignPath::Step& step : path.Steps()) {
    const WorldCellData& cell = *step.cell;
    PathIncomeRow row;
    row.step = int(rows.size()) + 1;
    row.grid = cell.GridPosition();
    row.force = CellForce::Of(cell.enemies, cell.totalChunks);
    const double before = glory;
    for (const auto& item : cell.rewards) {
      if (item.entity == ResourceId::Glory) glory += item.count;
      if (item.entity == ResourceId::Gem) row.gemsFromCell += item.count;
    }
    // Both columns of every entry the new glory reached.
    for (const GloryPathEntry& entry : track.entries) {
      if (entry.Target() <= before || entry.Target() > glory) continue;
      for (const auto& reward : {entry.free, entry.premium}) {
        if (reward.entity == ResourceId::Gem) row.gemsFromGloryPath += reward.count;
      }
    }
    gems += row.gemsFromCell + row.gemsFromGloryPath;
    row.glory = glory;
    row.gems = gems;
    rows.push_back(row);
  }
  return rows;
}

double SimulationReport::FirstGemPurchase() {
  double cheapest = std::numeric_limits<double>::infinity();
  for (const ShopSection& section : Shop::GetSections()) {
    for (const ShopEntry& entry : section.entries) {
      if (const double* gems = entry.gamePrice.Find(ResourceId::Gem)) cheapest = std::min(cheapest, *gems);
    }
  }
  return cheapest;
}

std::string SimulationReport::IncomeSheet(const std::string& world, const std::vector<PathIncomeRow>& rows) {
  const double firstPurchase = FirstGemPurchase();
  std::string text = Printf("\n## %s: income along the path\n\n", world.c_str());
  text += Printf("A player who wins every battle in the campaign's order and takes every reward at once; force is\n"
                 "the cell's TOTAL_FORCE. The shop's cheapest gem price is %.0f gems.\n\n",
                 firstPurchase);
  text += "| step | cell | force | glory | gems from the cell | gems from the glory path | gems earned |\n";
  text += "|---:|---|---:|---:|---:|---:|---:|\n";
  bool marked = false;
  for (const PathIncomeRow& row : rows) {
    const bool first = !marked && row.gems >= firstPurchase;
    marked = marked || first;
    text += Printf("| %d | %d,%d | %.0f | %.0f | %.0f | %.0f | %.0f%s |\n", row.step, row.grid.x, row.grid.y, row.force,
                   row.glory, row.gemsFromCell, row.gemsFromGloryPath, row.gems, first ? " (first purchase)" : "");
  }
  return text;
}

}  // namespace drumfield

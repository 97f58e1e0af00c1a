#include "src/simulation/simulation_report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <map>

#include "src/campaign/cell_force.h"
#include "src/economy/glory_path.h"
#include "src/economy/shop.h"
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

struct ChartPanel {
  double top;
  double maxValue;
  double PlotWidth() const { return kChartWidth - kMarginLeft - kMarginRight; }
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
  double longest = 0;
  for (const auto& line : series)
    if (winsSomewhere(line))
      for (const SimulationRow* row : line) longest = std::max(longest, row->stats.timeMedian);
  const ChartPanel winPanel{kMarginTop, 1};
  const ChartPanel timePanel{kMarginTop + kPanelHeight + kPanelGap,
                             std::max(1.0, std::ceil(longest / kTimeStepSeconds)) * kTimeStepSeconds};
  const double height = timePanel.top + kPanelHeight + kMarginTop;
  auto x = [&](const SimulationRow& row) {
    const double slot = winPanel.PlotWidth() / std::max(1, totalSteps);
    return kMarginLeft + slot * (worldStart[row.world] + row.step - 0.5);
  };

  std::string svg = Printf(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
      "font-family=\"sans-serif\" font-size=\"13\">\n",
      kChartWidth, height, kChartWidth, height);
  svg += Printf("<rect width=\"%.0f\" height=\"%.0f\" fill=\"#fdfaf3\"/>\n", kChartWidth, height);
  auto panel = [&](const ChartPanel& p, const char* title, bool percent) {
    svg += Printf("<text x=\"%.0f\" y=\"%.0f\" font-size=\"16\" font-weight=\"bold\" fill=\"#333\">%s</text>\n",
                  kMarginLeft, p.top - 14, title);
    for (int i = 0; i <= kGridLines; ++i) {
      const double value = p.maxValue * i / kGridLines;
      const double y = p.Y(value);
      svg += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", kMarginLeft, y,
                    kMarginLeft + p.PlotWidth(), y);
      const std::string label = percent ? Printf("%.0f%%", value * kPercent) : Printf("%.0f s", value);
      svg += Printf("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\" fill=\"#555\">%s</text>\n", kMarginLeft - 8,
                    y + 4, label.c_str());
    }
    svg += Printf("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"#888\"/>\n",
                  kMarginLeft, p.top, p.PlotWidth(), kPanelHeight);
    // Where one world ends and the next begins.
    for (const std::string& world : worlds) {
      const double left = kMarginLeft + p.PlotWidth() * worldStart[world] / std::max(1, totalSteps);
      svg += Printf("<text x=\"%.1f\" y=\"%.1f\" fill=\"#888\">%s</text>\n", left + 6, p.top + 16, world.c_str());
      if (worldStart[world] > 0)
        svg += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#888\" stroke-dasharray=\"4 4\"/>\n",
                      left, p.top, left, p.top + kPanelHeight);
    }
    svg += Printf("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" fill=\"#555\">campaign path (cells in the "
                  "order they open)</text>\n",
                  kMarginLeft + p.PlotWidth() / 2, p.top + kPanelHeight + 34);
  };
  panel(winPanel, "Win rate (shaded: 95% interval)", true);
  panel(timePanel, "Median battle time", false);

  for (size_t i = 0; i < series.size(); ++i) {
    const bool timed = winsSomewhere(series[i]);
    const char* colour = kSeriesColours[i % std::size(kSeriesColours)];
    std::string band, winLine, timeLine;
    for (const SimulationRow* row : series[i]) {
      const double px = x(*row);
      band += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"7\" "
                     "stroke-opacity=\"0.25\"/>\n",
                     px, winPanel.Y(row->stats.winLow), px, winPanel.Y(row->stats.winHigh), colour);
      winLine += Printf("%.1f,%.1f ", px, winPanel.Y(row->stats.winRate));
      timeLine += Printf("%.1f,%.1f ", px, timePanel.Y(row->stats.timeMedian));
    }
    svg += band;
    for (const std::string& points : {winLine, timed ? timeLine : std::string()}) {
      if (points.empty()) continue;
      svg += Printf("<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"2.5\" points=\"", colour) + points +
             "\"/>\n";
    }
    for (const SimulationRow* row : series[i]) {
      svg += Printf("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>\n", x(*row),
                    winPanel.Y(row->stats.winRate), colour);
      if (timed)
        svg += Printf("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>\n", x(*row),
                      timePanel.Y(row->stats.timeMedian), colour);
    }
    const double legendY = kMarginTop + 10 + 24 * double(i);
    const double legendX = kChartWidth - kMarginRight + 20;
    svg += Printf("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"3\"/>\n",
                  legendX, legendY, legendX + 28, legendY, colour);
    svg += Printf("<text x=\"%.1f\" y=\"%.1f\" fill=\"#333\">%s%s</text>\n", legendX + 36, legendY + 4,
                  SeriesName(*series[i].front()).c_str(), timed ? "" : " (no wins)");
  }
  svg += "</svg>\n";
  return svg;
}

std::string SimulationReport::BalanceSheet(const std::vector<SimulationRow>& rows, const std::string& command) {
  std::string text = "# Campaign balance\n\n";
  text += "Written by the balance simulator; do not edit by hand. Made with:\n\n    " + command + "\n\n";
  text += "Win rates carry their 95 % interval. Times are in seconds of battle; leader is the share of the\n"
          "leader's health left at the end, cards and mana the means of cards played and mana left unspent.\n"
          "Cells are listed in the order the campaign opens them.\n";
  for (const auto& series : GroupSeries(rows, true)) {
    const SimulationRow& first = *series.front();
    text += Printf("\n## %s: %s bot, %s deck (%d battles a cell)\n\n", first.world.c_str(), first.bot.c_str(),
                   first.deck.c_str(), first.stats.runs);
    text += "| step | cell | enemies | win rate | 95 % interval | median time | p90 time | leader | cards | mana |\n";
    text += "|---:|---|---|---:|---|---:|---:|---:|---:|---:|\n";
    for (const SimulationRow* row : series) {
      const CellStats& s = row->stats;
      text += Printf("| %d | %s | %s | %.1f %% | %.1f-%.1f %% | %.1f | %.1f | %.0f %% | %.1f | %.2f |\n", row->step,
                     CellName(*row).c_str(), row->enemies.c_str(), s.winRate * kPercent, s.winLow * kPercent,
                     s.winHigh * kPercent, s.timeMedian, s.timeP90, s.leaderHealth * kPercent, s.cardsPlayed,
                     s.manaUnspent);
    }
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

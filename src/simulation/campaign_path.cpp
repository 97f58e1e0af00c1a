/*
 * Works out in which order a world's battle cells open and turns card collections into the decks a
 * simulated battle takes. The constructor gathers the cells, searches outward from the always-open
 * ones and sorts by the distance found; the lookups then only read the finished steps. These steps
 * point into the WorldData they were built from, so that world must outlive the path. On the deck
 * side each way in ends in `Of`: a new profile goes straight there, while a saved one is parsed,
 * checked and repaired first.
 */
#include "src/simulation/campaign_path.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <map>

#include "engine/core/file_io.h"
#include "src/campaign/level_map_data.h"
#include "src/cards/units_data.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/profile_data.h"

namespace drumfield {

using engine::Int2;

namespace {

// Compares x first and y only on a tie, so two positions are the same map key exactly when both
// coordinates match.
struct GridLess {
  bool operator()(Int2 a, Int2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

}  // namespace

CampaignPath::CampaignPath(const WorldData& world) {
  std::map<Int2, size_t, GridLess> indexOf;
  std::vector<const WorldCellData*> cells;
  for (const WorldCellData& cell : world.cells) {
    // Of several cells at one position the first in the world file counts. Decor gets no index, so
    // the search cannot pass through it.
    if (cell.isDecor || indexOf.contains(cell.GridPosition())) continue;
    indexOf[cell.GridPosition()] = cells.size();
    cells.push_back(&cell);
  }
  // -1 marks a cell the search has not reached; in `parent` it also ends the way back at an
  // always-open cell.
  std::vector<int> distance(cells.size(), -1);
  std::vector<int> parent(cells.size(), -1);
  std::deque<size_t> queue;
  // All starting cells enter the queue before the search begins, so each cell is measured from the
  // nearest of them.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->alwaysOpened) {
      distance[i] = 0;
      queue.push_back(i);
    }
  }
  while (!queue.empty()) {
    const size_t at = queue.front();
    queue.pop_front();
    for (Int2 dir : LevelMapData::dirs) {
      auto next = indexOf.find(cells[at]->GridPosition() + dir);
      // The queue runs in order of distance, so the first visit is already the shortest way and a
      // later one must not overwrite it.
      if (next == indexOf.end() || distance[next->second] >= 0) continue;
      distance[next->second] = distance[at] + 1;
      parent[next->second] = int(at);
      queue.push_back(next->second);
    }
  }
  std::vector<size_t> order(cells.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // An unreached cell's -1 would sort before the open cells; the largest rank puts it last
  // instead.
  auto rank = [&](size_t i) { return distance[i] < 0 ? INT32_MAX : distance[i]; };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
  for (size_t i : order) {
    Step step;
    step.cell = cells[i];
    step.distance = distance[i];
    // The walk starts at the parent, which leaves the cell itself out, and runs backwards. For an
    // open cell A with B and then C beyond it, C collects B, A and is reversed to A, B: two cells
    // for distance 2.
    for (int p = parent[i]; p >= 0; p = parent[size_t(p)]) step.before.push_back(cells[size_t(p)]);
    std::reverse(step.before.begin(), step.before.end());
    maxDistance_ = std::max(maxDistance_, step.distance);
    steps_.push_back(std::move(step));
  }
}

bool CampaignPath::IsFar(const Step& step) const {
  // Rounded up to whole victories: with a longest way of 10, the share gives 7.5 and cells from
  // distance 8 on are far. When no cell lies beyond the open ones, the bound is 0 and the open
  // cells count as far.
  return step.distance >= 0 && step.distance >= int(std::ceil(kFarShare * maxDistance_));
}

// The result points into this path's own steps and is valid only as long as the path is.
const CampaignPath::Step* CampaignPath::Find(Int2 grid) const {
  for (const Step& step : steps_)
    if (step.cell->GridPosition() == grid) return &step;
  return nullptr;
}

SimulatedDeck SimulatedDecks::NewProfile() { return Of(UnitsData()); }

SimulatedDeck SimulatedDecks::Of(const UnitsData& cards) {
  SimulatedDeck deck;
  deck.units = cards.deck;
  deck.spells = cards.spellDeck;
  for (const auto& [id, level] : cards.levels) deck.levels.Set(id, level);
  return deck;
}

std::optional<SimulatedDeck> SimulatedDecks::FromProfileFile(const std::string& path, std::string& error) {
  // The profile.json the game itself would read: a regular file within the
  // document limit, never a pipe or a device read without end.
  engine::FileContent file = engine::ReadRegularFile(path, InputLimits::kMaxDocumentBytes);
  if (!file.Ok()) {
    error = "cannot read the profile: " + file.error;
    return std::nullopt;
  }
  return FromProfileText(file.bytes, path, error);
}

std::optional<SimulatedDeck> SimulatedDecks::FromProfileText(const std::string& text, const std::string& name,
                                                             std::string& error) {
  // A standard exception thrown in here ends as a message in `error` and an absent deck.
  try {
    ProfileData profile = FromJsonText<ProfileData>(text);
    // Asked for a missing record, the profile would make a new one: a new
    // player's cards, which is not what was measured.
    const auto* saved = profile.modules.Find(RecordClassName<UnitsData>(engine::TypeName<UnitsData>()));
    // A record under the right name that is not a UnitsData is refused like a missing one.
    if (!saved || !std::dynamic_pointer_cast<UnitsData>(*saved)) {
      error = "the profile " + name + " holds no card collection";
      return std::nullopt;
    }
    std::shared_ptr<UnitsData> cards = profile.GetDataFor<UnitsData>();
    // Repaired before the check below, so emptiness is judged on the deck that would be played.
    cards->RepairDecks();
    if (cards->deck.empty()) {
      error = "the profile " + name + " has no unit deck";
      return std::nullopt;
    }
    return Of(*cards);
  } catch (const std::exception& e) {
    error = "the profile " + name + " is not readable: " + e.what();
    return std::nullopt;
  }
}

}  // namespace drumfield

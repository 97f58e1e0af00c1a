#include "src/battle/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "src/battle/location_data.h"
#include "src/battle/neighbour_order.h"
#include "src/battle/unit_data.h"
#include "src/framework/modules/log.h"

namespace drumfield {

using engine::Int2;
using Grid = PathFinder::PathCellMap;

namespace {

constexpr size_t kDirectionCount = NeighbourOrder::kCount;

// A cell the search has reached, with its cost once its sweep is over.
struct Reached {
  int index;
  Int2 cell;
  int ap;
};

}  // namespace

// The scratch state of the search, sized once per grid so a search allocates nothing.
struct PathSearchScratch {
  // Obstacles of the grid's cells by packed index, read once from the battle that searches.
  std::vector<uint8_t> blocked;
  const BattleHost* obstaclesOf = nullptr;
  bool obstaclesRead = false;
  // The target cell the last search opened, if it is an obstacle.
  int openedTarget = -1;
  // Cells reached so far, in the order they were first reached; room for
  // every cell of the grid and one more, which an expansion writes before
  // it knows whether the cell is new.
  std::vector<Reached> used;
  size_t usedCount = 0;

  void Resize(size_t packedCells, size_t gridCells) {
    blocked.assign(packedCells, 0);
    obstaclesRead = false;
    obstaclesOf = nullptr;
    openedTarget = -1;
    used.assign(gridCells + 1, Reached{});
    usedCount = 0;
  }
};

void Grid::Compile(int minX, int minY, int maxX, int maxY) {
  minX_ = minX;
  minY_ = minY;
  width_ = std::max(0, maxX - minX + 1);
  height_ = std::max(0, maxY - minY + 1);
  stride_ = height_ + 2;
  const size_t packed = static_cast<size_t>(width_ + 2) * static_cast<size_t>(stride_);
  bars_.assign(packed, kClosed);
  steps_.assign(packed, PathCell::kUnreached);
  for (int x = minX; x <= maxX; ++x) {
    for (int y = minY; y <= maxY; ++y) bars_[static_cast<size_t>(Index({x, y}))] = kOpen;
  }
}

namespace {

// Closes the grid's obstacles (and opens everything else).
void ReadObstacles(PathSearchScratch& scratch, Grid& grid, const BattleHost* host) {
  int* bars = grid.Bars();
  for (int x = grid.GetMinX(); x < grid.GetMinX() + grid.GetWidth(); ++x) {
    for (int y = grid.GetMinY(); y < grid.GetMinY() + grid.GetHeight(); ++y) {
      const size_t at = static_cast<size_t>(grid.Index({x, y}));
      const bool blocked = host && host->IsObstacle({x, y});
      scratch.blocked[at] = blocked ? 1 : 0;
      bars[at] = blocked ? Grid::kClosed : Grid::kOpen;
    }
  }
  scratch.obstaclesOf = host;
  scratch.obstaclesRead = true;
  scratch.openedTarget = -1;
}

// One search over the grid; the steps follow the wave relaxation described
// on PathFinder.
//
// A cell first reached in sweep k is k steps from the start, by the fewest
// steps there are (its neighbours nearer the start were all expanded in the
// sweep before), and a cell takes a new cost only from a neighbour with
// fewer steps. So sweep k expands exactly the cells first reached in sweep
// k - 1, each once and with its final cost, in the order they were reached,
// and changes only cells no earlier sweep reached: the sweeps are the rings
// of a breadth-first walk over `used`, no reached cell is ever improved,
// and a neighbour improves exactly when it is open or of the running sweep
// and the candidate cost is below its own.
class Search {
 public:
  // `dirs` is the neighbour order to start from; it gets the last order drawn.
  // Without a stream to `shuffle` from, the order stays as it is.
  Search(PathSearchScratch& scratch, Grid& grid, const LocationData* location, Int2 start, Int2 target, bool attack,
         int range, std::array<Int2, 8>& dirs, engine::RandomStream* shuffle)
      : s_(scratch), used_(scratch.used.data()), bars_(grid.Bars()), steps_(grid.StepsData()), location_(location),
        start_(start), target_(target), attack_(attack), range_(range),
        targetIndex_(grid.InBounds(target) ? grid.Index(target) : -1), dirs_(dirs), order_(dirs), shuffle_(shuffle) {
    for (size_t i = 0; i < kDirectionCount; ++i) step_[i] = grid.Step(GridSpace::kDirections[i]);
    if (location_) occupancy_ = location_->Occupancy();
    // Read straight from the battle's counts when they cover the whole grid.
    const OccupancyView& o = occupancy_;
    occupancyCovers_ = o.counts && grid.GetMinX() >= o.minX && grid.GetMinY() >= o.minY &&
                       grid.GetMinX() + grid.GetWidth() <= o.minX + o.width &&
                       grid.GetMinY() + grid.GetHeight() <= o.minY + o.height;
    occupancyOrigin_ = o.minX * o.height + o.minY;
  }

  // Runs the sweeps; true when a finish was found (in `finish`).
  bool Run(int startIndex) {
    steps_[startIndex] = 0;
    bars_[startIndex] = Grid::kClosed;
    used_[0] = {startIndex, start_, 0};
    count_ = 1;
    size_t ringBegin = 0;
    for (int sweep = 1;; ++sweep) {
      const size_t ringEnd = count_;
      changed_ = false;
      if (!found_) {
        for (size_t at = ringBegin; at < ringEnd && !found_; ++at) Expand(used_[at], sweep);
      } else {
        // Once a finish is known every sweep expands only the start cell,
        // and only its first open neighbour.
        Expand(used_[0], 1);
      }
      // The new ring's cells keep their costs in their entries and close.
      for (size_t at = ringEnd; at < count_; ++at) {
        int& bar = bars_[used_[at].index];
        used_[at].ap = bar;
        bar = Grid::kClosed;
      }
      ringBegin = ringEnd;
      if (sweep == PathFinder::kMaxSweeps) {
        Log::Error("ERROR1!");
        break;
      }
      if (!changed_) break;
    }
    s_.usedCount = count_;
    order_.WriteTo(dirs_);
    return found_;
  }

  Int2 finish() const { return finish_; }

 private:
  bool IsFinish(int qi, Int2 q) const {
    return attack_ ? PathFinder::Distance(q, target_) <= range_ : qi == targetIndex_;
  }

  int StepCost(Int2 p) const {
    if (occupancyCovers_) {
      return occupancy_.counts[p.x * occupancy_.height + p.y - occupancyOrigin_] ? PathFinder::kOccupiedCellCost
                                                                                : PathFinder::kEmptyCellCost;
    }
    return location_ ? PathFinder::APForCell(*location_, p) : PathFinder::kEmptyCellCost;
  }

  // Expands a cell `seq` - 1 steps from the start.
  void Expand(const Reached& p, int seq) {
    const int k = StepCost(p.cell);
    if (p.ap - k > PathFinder::kCostCutOff) return;
    const int ap = p.ap + k;

    // Outside cells, obstacles and cells of earlier sweeps are closed, so
    // every neighbour can be tested; an expansion that improves none of
    // them changes nothing, whatever the order, and draws no neighbour
    // order. The neighbours are distinct cells, so which of them improve
    // does not depend on the order they are visited in; only the order of
    // the updates does.
    const int* around = bars_ + p.index;
    unsigned improving = 0;
#pragma GCC unroll 8
    for (size_t i = 0; i < kDirectionCount; ++i) improving |= static_cast<unsigned>(ap < around[step_[i]]) << i;
    if (!improving) return;

    if (shuffle_) order_.Shuffle(shuffle_->NextBits());
    changed_ = true;
    for (unsigned places = order_.PlacesOf(improving); places; places &= places - 1) {
      const size_t i = order_.At(static_cast<size_t>(__builtin_ctz(places)));
      const int qi = p.index + step_[i];
      // Reached for the first time: it joins the next ring.
      const bool first = bars_[qi] == Grid::kOpen;
      bars_[qi] = ap;
      steps_[qi] = seq;
      const Int2 q = p.cell + GridSpace::kDirections[i];
      used_[count_] = {qi, q, 0};
      count_ += first ? 1 : 0;
      if (IsFinish(qi, q) && ap < best_) {
        best_ = ap;
        finish_ = q;
        found_ = true;
      }
      if (found_) break;
    }
  }

  using OccupancyView = LocationData::OccupancyView;

  PathSearchScratch& s_;
  Reached* used_;
  size_t count_ = 0;
  int* bars_;
  int* steps_;
  const LocationData* location_;
  OccupancyView occupancy_;
  bool occupancyCovers_ = false;
  int occupancyOrigin_ = 0;
  Int2 start_;
  Int2 target_;
  bool attack_;
  int range_;
  int targetIndex_;
  std::array<int, kDirectionCount> step_{};
  // The neighbour list: shuffled here the way PathFinder::ShuffleDirs
  // shuffles the list itself, and written back to it when the sweeps end.
  std::array<Int2, 8>& dirs_;
  NeighbourOrder order_;
  engine::RandomStream* shuffle_;
  int best_ = PathFinder::PathCell::kUnreached;
  Int2 finish_;
  bool found_ = false;
  bool changed_ = false;
};

}  // namespace

PathFinder::PathFinder() : scratch_(std::make_unique<PathSearchScratch>()) {}

PathFinder::~PathFinder() = default;

int PathFinder::Distance(Int2 a, Int2 b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

Int2 PathFinder::Direction(Int2 a, Int2 b) {
  auto sign = [](int from, int to) { return to == from ? 0 : (to > from ? 1 : -1); };
  return {sign(a.x, b.x), sign(a.y, b.y)};
}

void PathFinder::Initialize(int minX, int minY, int maxX, int maxY) {
  cells.Compile(minX, minY, maxX, maxY);
  const size_t gridCells = static_cast<size_t>(cells.GetWidth()) * static_cast<size_t>(cells.GetHeight());
  scratch_->Resize(static_cast<size_t>(cells.GetWidth() + 2) * static_cast<size_t>(cells.GetHeight() + 2), gridCells);
}

const CellObjects* PathFinder::GetObjects(const LocationData& location, Int2 pos) {
  return location.GetObjects(pos);
}

int PathFinder::APForCell(const LocationData& location, Int2 pos) {
  return location.IsOccupied(pos) ? kOccupiedCellCost : kEmptyCellCost;
}

bool PathFinder::ComparePathCell(const PathCell& from, const PathCell* to) {
  return to == nullptr || (from.seq <= to->seq && from.ap < to->ap);
}

bool PathFinder::IsFinishPathCell(Int2 pos, const UnitData& ud, Int2 target, bool attack) {
  if (attack) return Distance(pos, target) <= static_cast<int>(ud.GetStat(StatId::Range));
  return pos == target;
}

engine::RandomStream& PathFinder::Stream() { return random ? *random : engine::Random::Stream(); }

void PathFinder::ShuffleDirs() {
  if (shuffleDirs) NeighbourOrder::ShuffleList(dirs, Stream().NextBits());
}

std::shared_ptr<PathList> PathFinder::FindPath(UnitData& character, Int2 target, bool attack) {
  PathFindingThreadInfo& info = threads[character.id];
  info.target = target;
  info.attack = attack;
  if (quote > 0) {
    quote -= 1;
    return DoFindPath(character, target, attack);
  }
  return std::make_shared<PathList>();
}

std::shared_ptr<PathList> PathFinder::DoFindPath(UnitData& character, Int2 target, bool attack) {
  std::shared_ptr<PathList> path = threads[character.id].path;
  path->clear();
  const Int2 start = character.position;
  PathSearchScratch& scratch = *scratch_;
  if (!cells.IsCompiled() || !cells.InBounds(start)) {
    Log::Error("PathFinder: no grid cell for " + std::to_string(start.x) + "," + std::to_string(start.y));
    return std::make_shared<PathList>();
  }

  // Only the cells the last search reached differ from their reset state.
  int* bars = cells.Bars();
  int* steps = cells.StepsData();
  const auto resetCell = [&](int index) {
    bars[index] = scratch.blocked[static_cast<size_t>(index)] ? PathCellMap::kClosed : PathCellMap::kOpen;
    steps[index] = PathCell::kUnreached;
  };
  for (size_t i = 0; i < scratch.usedCount; ++i) resetCell(scratch.used[i].index);
  scratch.usedCount = 0;

  const LocationData* location = character.location;
  const BattleHost* host = location ? location->world : nullptr;
  if (!scratch.obstaclesRead || scratch.obstaclesOf != host) ReadObstacles(scratch, cells, host);
  if (scratch.openedTarget >= 0) resetCell(scratch.openedTarget);
  scratch.openedTarget = -1;
  // The target may be entered even when it is an obstacle.
  if (cells.InBounds(target)) {
    const int targetIndex = cells.Index(target);
    if (scratch.blocked[static_cast<size_t>(targetIndex)]) {
      bars[targetIndex] = PathCellMap::kOpen;
      scratch.openedTarget = targetIndex;
    }
  }

  const int range = static_cast<int>(character.GetStat(StatId::Range));
  Search search(scratch, cells, location, start, target, attack, range, dirs, shuffleDirs ? &Stream() : nullptr);
  if (!search.Run(cells.Index(start))) return std::make_shared<PathList>();

  // Walks back along cells one step nearer the start; the border and cells
  // the search did not reach never match, as their step count is the
  // unreached one.
  const Int2 finish = search.finish();
  path->push_back(finish);
  Int2 x = finish;
  bool reachedStart = false;
  for (int step = 0; step < kMaxPathSteps; ++step) {
    const int xi = cells.Index(x);
    const int64_t wanted = steps[xi];
    Int2 y = x;
    for (const Int2 d : dirs) {
      if (static_cast<int64_t>(steps[xi + cells.Step(d)]) + 1 == wanted) {
        y = x + d;
        break;
      }
    }
    if (y != start) path->push_back(y);
    x = y;
    if (x == start) {
      reachedStart = true;
      break;
    }
  }
  if (!reachedStart) Log::Error("ERROR2! path:" + std::to_string(path->size()));
  std::reverse(path->begin(), path->end());
  return path;
}

void PathFinder::RefreshObstacles() { scratch_->obstaclesRead = false; }

}  // namespace drumfield

#include "src/battle/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/framework/modules/log.h"

namespace drumfield {

using engine::Int2;

namespace {

constexpr int kNotReached = -1;
constexpr int kReachedThisSweep = -2;

struct Reached {
  int index;
  Int2 cell;
};

// A uniform shuffle of a short list from one random draw. The draw holds far
// more than the log2(8!) bits a permutation of eight needs; each step takes
// its index from the high half of a product and keeps the low half as the
// rest of the draw.
template <class T, size_t N>
void ShuffleFromOneDraw(std::array<T, N>& items, engine::RandomStream& random) {
  uint64_t bits = random.NextBits();
  for (size_t i = N - 1; i > 0; --i) {
    const unsigned __int128 product = static_cast<unsigned __int128>(bits) * (i + 1);
    bits = static_cast<uint64_t>(product);
    std::swap(items[i], items[static_cast<size_t>(product >> 64)]);
  }
}

}  // namespace

// The scratch state of the search, sized once per grid so a search allocates nothing.
struct PathSearchScratch {
  int minX = 0, minY = 0, width = 0, height = 0;
  // Obstacles of the grid's cells, read once from the battle that searches.
  std::vector<uint8_t> blocked;
  // For each grid cell, bit i: the step GridSpace::kDirections[i] stays in the grid
  // and enters no obstacle.
  std::vector<uint8_t> openSteps;
  // Dense index offset of each step.
  std::array<int, 8> stepOffset{};
  const BattleHost* obstaclesOf = nullptr;
  bool obstaclesRead = false;
  // Cells reached so far, in the order they were first reached.
  std::vector<Reached> used;
  // For each grid cell: its place in `used`, or one of the markers above.
  std::vector<int> order;
  // Cells first reached in the running sweep, in the order they were reached.
  std::vector<Reached> fresh;
  // Places in `used` of the cells that changed since they were last
  // expanded: still to expand in this sweep, and in the next one.
  std::vector<uint64_t> pendingNow;
  std::vector<uint64_t> pendingNext;

  void Resize(int columns, int rows, int lowX, int lowY) {
    minX = lowX;
    minY = lowY;
    width = columns;
    height = rows;
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    blocked.assign(count, 0);
    openSteps.assign(count, 0);
    for (size_t i = 0; i < stepOffset.size(); ++i) {
      stepOffset[i] = GridSpace::kDirections[i].x * rows + GridSpace::kDirections[i].y;
    }
    obstaclesRead = false;
    obstaclesOf = nullptr;
    used.clear();
    used.reserve(count);
    fresh.clear();
    fresh.reserve(count);
    order.assign(count, kNotReached);
    pendingNow.assign(count / 64 + 1, 0);
    pendingNext.assign(count / 64 + 1, 0);
  }

  bool InGrid(Int2 p) const {
    return p.x >= minX && p.y >= minY && static_cast<int64_t>(p.x) - minX < width &&
           static_cast<int64_t>(p.y) - minY < height;
  }
  int Index(Int2 p) const { return (p.x - minX) * height + (p.y - minY); }
};

namespace {

void SetBit(std::vector<uint64_t>& bits, int at) { bits[static_cast<size_t>(at) >> 6] |= uint64_t{1} << (at & 63); }
void ClearBit(std::vector<uint64_t>& bits, int at) {
  bits[static_cast<size_t>(at) >> 6] &= ~(uint64_t{1} << (at & 63));
}

// The first set place at or after `from` below `limit`, or -1.
int NextBit(const std::vector<uint64_t>& bits, int from, int limit) {
  if (from >= limit) return -1;
  size_t word = static_cast<size_t>(from) >> 6;
  uint64_t current = bits[word] & (~uint64_t{0} << (from & 63));
  const size_t words = (static_cast<size_t>(limit) + 63) >> 6;
  while (true) {
    if (current) {
      const int at = static_cast<int>(word * 64 + static_cast<size_t>(__builtin_ctzll(current)));
      return at < limit ? at : -1;
    }
    if (++word >= words) return -1;
    current = bits[word];
  }
}

void ReadObstacles(PathSearchScratch& scratch, const BattleHost* host) {
  for (int column = 0; column < scratch.width; ++column) {
    for (int row = 0; row < scratch.height; ++row) {
      const Int2 cell{column + scratch.minX, row + scratch.minY};
      scratch.blocked[static_cast<size_t>(scratch.Index(cell))] = host && host->IsObstacle(cell) ? 1 : 0;
    }
  }
  for (int column = 0; column < scratch.width; ++column) {
    for (int row = 0; row < scratch.height; ++row) {
      const Int2 cell{column + scratch.minX, row + scratch.minY};
      uint8_t open = 0;
      for (size_t i = 0; i < GridSpace::kDirections.size(); ++i) {
        const Int2 q = cell + GridSpace::kDirections[i];
        if (scratch.InGrid(q) && !scratch.blocked[static_cast<size_t>(scratch.Index(q))]) open |= uint8_t(1u << i);
      }
      scratch.openSteps[static_cast<size_t>(scratch.Index(cell))] = open;
    }
  }
  scratch.obstaclesOf = host;
  scratch.obstaclesRead = true;
}

// One search over the grid; the steps follow the wave relaxation described
// on PathFinder, expanding only the cells that changed.
class Search {
 public:
  // `dirs` is the neighbour order to start from; it gets the last order
  // drawn. Without a stream to `shuffle` from, the order stays as it is.
  Search(PathSearchScratch& scratch, PathFinder::PathCell* grid, const LocationData* location, Int2 start, Int2 target,
         bool attack, int range, std::array<Int2, 8>& dirs, engine::RandomStream* shuffle)
      : s_(scratch), grid_(grid), location_(location), start_(start), target_(target), attack_(attack),
        range_(range), targetIndex_(scratch.InGrid(target) ? scratch.Index(target) : -1), dirs_(dirs),
        shuffle_(shuffle) {
    for (size_t j = 0; j < order_.size(); ++j) order_[j] = DirIndex(dirs_[j]);
  }

  // Runs the sweeps; true when a finish was found (in `finish`).
  bool Run() {
    const int startIndex = s_.Index(start_);
    grid_[startIndex].seq = 0;
    grid_[startIndex].ap = 0;
    s_.order[static_cast<size_t>(startIndex)] = 0;
    s_.used.push_back({startIndex, start_});
    SetBit(s_.pendingNow, 0);

    for (int sweep = 1;; ++sweep) {
      s_.fresh.clear();
      changed_ = false;
      if (!found_) {
        const int limit = static_cast<int>(s_.used.size());
        for (int at = NextBit(s_.pendingNow, 0, limit); at >= 0; at = NextBit(s_.pendingNow, at + 1, limit)) {
          ClearBit(s_.pendingNow, at);
          current_ = at;
          Expand(s_.used[static_cast<size_t>(at)]);
          if (found_) break;
        }
      } else {
        // Once a finish is known every sweep expands only the start cell,
        // and only its first open neighbour.
        current_ = 0;
        Expand(s_.used.front());
      }
      for (const Reached& reached : s_.fresh) {
        const int place = static_cast<int>(s_.used.size());
        s_.order[static_cast<size_t>(reached.index)] = place;
        s_.used.push_back(reached);
        SetBit(s_.pendingNext, place);
      }
      std::swap(s_.pendingNow, s_.pendingNext);
      if (sweep == PathFinder::kMaxSweeps) {
        Log::Error("ERROR1!");
        break;
      }
      if (!changed_) break;
    }
    for (size_t j = 0; j < order_.size(); ++j) dirs_[j] = GridSpace::kDirections[order_[j]];
    return found_;
  }

  Int2 finish() const { return finish_; }

 private:
  bool IsFinish(Int2 q) const { return attack_ ? PathFinder::Distance(q, target_) <= range_ : q == target_; }

  void Expand(const Reached& p) {
    const PathFinder::PathCell& from = grid_[p.index];
    const int k = location_ ? PathFinder::APForCell(*location_, p.cell) : PathFinder::kEmptyCellCost;
    if (from.ap - k > PathFinder::kCostCutOff) return;
    const int ap = from.ap + k;
    const int seq = from.seq + 1;

    // The open neighbours, as places in GridSpace::kDirections; an obstacle target
    // is open. An expansion that improves none of them changes nothing,
    // whatever the order, and draws no neighbour order.
    unsigned open = s_.openSteps[static_cast<size_t>(p.index)];
    if (targetIndex_ >= 0 && PathFinder::Distance(p.cell, target_) == 1) open |= 1u << DirIndex(target_ - p.cell);
    // The neighbours are distinct cells, so which of them improve does not
    // depend on the order they are visited in; only the order of the updates does.
    unsigned improving = 0;
    for (unsigned bits = open; bits; bits &= bits - 1) {
      const int i = __builtin_ctz(bits);
      const PathFinder::PathCell& to = grid_[p.index + s_.stepOffset[static_cast<size_t>(i)]];
      if (seq <= to.seq && ap < to.ap) improving |= 1u << i;
    }
    if (!improving) return;

    if (shuffle_) ShuffleFromOneDraw(order_, *shuffle_);
    for (const uint8_t i : order_) {
      if (!(improving & (1u << i))) continue;
      const int qi = p.index + s_.stepOffset[i];
      PathFinder::PathCell& to = grid_[qi];
      {
        to.ap = ap;
        to.seq = seq;
        const Int2 q = p.cell + GridSpace::kDirections[i];
        MarkChanged(qi, q);
        changed_ = true;
        if (IsFinish(q) && ap < best_) {
          best_ = ap;
          finish_ = q;
          found_ = true;
        }
      }
      if (found_) break;
    }
  }

  // The place of a step in GridSpace::kDirections.
  static uint8_t DirIndex(Int2 d) {
    // Steps by (dy + 1) * 3 + (dx + 1); the centre is no step.
    static constexpr uint8_t kByCode[9] = {7, 3, 5, 2, 0, 1, 6, 0, 4};
    return kByCode[(d.y + 1) * 3 + (d.x + 1)];
  }

  void MarkChanged(int qi, Int2 q) {
    int& place = s_.order[static_cast<size_t>(qi)];
    if (place == kNotReached) {
      place = kReachedThisSweep;
      s_.fresh.push_back({qi, q});
    } else if (place >= 0) {
      // Later in this sweep's order: expanded again in this sweep; earlier: in the next.
      SetBit(place > current_ ? s_.pendingNow : s_.pendingNext, place);
    }
  }

  PathSearchScratch& s_;
  PathFinder::PathCell* grid_;
  const LocationData* location_;
  Int2 start_;
  Int2 target_;
  bool attack_;
  int range_;
  int targetIndex_;
  // The neighbour list as places in GridSpace::kDirections: shuffled here
  // the way PathFinder::ShuffleDirs shuffles the list itself, and written
  // back to the list when the sweeps end.
  std::array<uint8_t, 8> order_{};
  std::array<Int2, 8>& dirs_;
  engine::RandomStream* shuffle_;
  int current_ = 0;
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
  cells = PathCellMap();
  cells.Compile(minX, minY, maxX, maxY);
  scratch_->Resize(cells.GetWidth(), cells.GetHeight(), cells.GetMinX(), cells.GetMinY());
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
  if (shuffleDirs) ShuffleFromOneDraw(dirs, Stream());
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
  if (!cells.IsCompiled() || !scratch.InGrid(start)) {
    Log::Error("PathFinder: no grid cell for " + std::to_string(start.x) + "," + std::to_string(start.y));
    return std::make_shared<PathList>();
  }

  // Only the cells the last search reached differ from their reset state.
  PathCell* grid = cells.Cells();
  const size_t usedBefore = scratch.used.size();
  for (const Reached& reached : scratch.used) {
    scratch.order[static_cast<size_t>(reached.index)] = kNotReached;
    grid[reached.index].Reset();
  }
  scratch.used.clear();
  std::fill(scratch.pendingNow.begin(), scratch.pendingNow.begin() + static_cast<long>(usedBefore / 64 + 1), 0);
  std::fill(scratch.pendingNext.begin(), scratch.pendingNext.begin() + static_cast<long>(usedBefore / 64 + 1), 0);

  const LocationData* location = character.location;
  const BattleHost* host = location ? location->world : nullptr;
  if (!scratch.obstaclesRead || scratch.obstaclesOf != host) ReadObstacles(scratch, host);

  const int range = static_cast<int>(character.GetStat(StatId::Range));
  Search search(scratch, grid, location, start, target, attack, range, dirs, shuffleDirs ? &Stream() : nullptr);
  if (!search.Run()) return std::make_shared<PathList>();

  const Int2 finish = search.finish();
  path->push_back(finish);
  Int2 x = finish;
  bool reachedStart = false;
  for (int step = 0; step < kMaxPathSteps; ++step) {
    const int64_t wanted = grid[scratch.Index(x)].seq;
    Int2 y = x;
    for (const Int2 d : dirs) {
      const Int2 q = x + d;
      if (scratch.InGrid(q) && static_cast<int64_t>(grid[scratch.Index(q)].seq) + 1 == wanted) {
        y = q;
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

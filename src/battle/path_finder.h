#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "src/battle/battle_services.h"
#include "src/battle/grid_space.h"
#include "src/battle/map.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

class UnitData;
class LocationData;

using PathList = std::vector<engine::Int2>;

enum class PathFindingThreadState : int32_t {
  Inactive = 0,
  Pending = 1,
};

// A unit's last request and the path list every search for it refills.
struct PathFindingThreadInfo {
  engine::Int2 target{0, 0};
  bool attack = false;
  PathFindingThreadState state = PathFindingThreadState::Inactive;
  std::shared_ptr<PathList> path = std::make_shared<PathList>();
};

// The working lists of a search, sized once per grid; defined with the search.
struct PathSearchScratch;

// Finds the cells a unit walks to reach a cell, or to come within attack
// range of it, and supplies the grid metrics of the battle. Each battle owns
// one: one grid and one set of scratch lists serve all of its searches;
// searches run to completion on the main thread and allocate nothing once
// the grid exists.
//
// The search is a wave relaxation: each sweep expands the cells reached so
// far in the order they were first reached, with eight neighbours in a
// freshly shuffled order, stepping off an empty cell costs 1 and off an
// occupied one 2, and a cell takes a new cost only when the cost drops and
// the step count does not grow. Every cell is expanded once, in the sweep
// after the one that first reached it (the search explains why), and a
// neighbour order is drawn only for an expansion that can change something.
class PathFinder {
 public:
  class PathCell final : public Resetable {
   public:
    static constexpr int kUnreached = INT_MAX;
    int ap = kUnreached;
    int seq = kUnreached;
    void Reset() override {
      ap = kUnreached;
      seq = kUnreached;
    }
  };

  // The cost grid over the rectangle Initialize was given, packed for the
  // search, column after column inside a border of cells no step can
  // improve, so a search tests all eight neighbours of a cell without
  // bounds checks. Per cell it keeps the steps from the start (`seq`) and
  // the cost a candidate has to beat to change the cell: kOpen before the
  // search reaches it, the cell's cost while the sweep that reached it runs,
  // kClosed once that sweep is over (its cost then travels with its entry
  // in the search's list) and always for the border and obstacles (the
  // search opens the target cell while it runs).
  class PathCellMap {
   public:
    static constexpr int kOpen = PathCell::kUnreached;
    // No candidate cost is below INT_MIN.
    static constexpr int kClosed = INT_MIN;

    void Compile(int minX, int minY, int maxX, int maxY);
    bool IsCompiled() const { return !bars_.empty(); }
    int GetMinX() const { return minX_; }
    int GetMinY() const { return minY_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool InBounds(engine::Int2 p) const {
      return p.x >= minX_ && p.y >= minY_ && static_cast<int64_t>(p.x) - minX_ < width_ &&
             static_cast<int64_t>(p.y) - minY_ < height_;
    }
    // Steps from the start of the last search; PathCell::kUnreached where it did not reach.
    int Steps(engine::Int2 p) const { return InBounds(p) ? steps_[static_cast<size_t>(Index(p))] : PathCell::kUnreached; }

    // The packed cells; Index(p) is a cell's place, Step(d) the distance to
    // its neighbour in direction d.
    int* Bars() { return bars_.data(); }
    int* StepsData() { return steps_.data(); }
    size_t PackedSize() const { return bars_.size(); }
    int Index(engine::Int2 p) const { return (p.x - minX_ + 1) * stride_ + (p.y - minY_ + 1); }
    int Step(engine::Int2 d) const { return d.x * stride_ + d.y; }

   private:
    int minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;
    int stride_ = 0;  // a padded column
    std::vector<int> bars_;
    std::vector<int> steps_;
  };

  static constexpr int kDefaultQuota = 5;
  // A cell whose cost, less its own step cost, exceeds this is not expanded.
  static constexpr int kCostCutOff = 149;
  // The search gives up sweeping at this sweep ("ERROR1!").
  static constexpr int kMaxSweeps = 301;
  // The backward path build gives up after this many steps ("ERROR2! path:").
  static constexpr int kMaxPathSteps = 300;
  static constexpr int kEmptyCellCost = 1;
  static constexpr int kOccupiedCellCost = 2;

  PathFinder();
  ~PathFinder();
  PathFinder(const PathFinder&) = delete;
  PathFinder& operator=(const PathFinder&) = delete;

  // The eight neighbour steps (GridSpace::kDirections); searches replace
  // the order with shuffled ones.
  std::array<engine::Int2, 8> dirs = GridSpace::kDirections;

  // Whether searches shuffle the neighbour order. Tests turn it off to
  // compare searches step by step; the game always shuffles.
  bool shuffleDirs = true;
  // Where the orders are drawn from: the battle's stream, or the engine's
  // when none is set.
  engine::RandomStream* random = nullptr;

  HashTable<int, PathFindingThreadInfo> threads;
  // `quote`: the quota of searches still allowed in the current frame.
  int quote = kDefaultQuota;
  PathCellMap cells;

  static int Distance(engine::Int2 a, engine::Int2 b);
  static engine::Int2 Direction(engine::Int2 a, engine::Int2 b);
  // Sets the per-frame search quota (`quote`).
  void SetQuote(int value) { quote = value; }

  // A new cost grid over the inclusive rectangle.
  void Initialize(int minX, int minY, int maxX, int maxY);

  // The battle's objects at `pos`; none outside its index.
  static const CellObjects* GetObjects(const LocationData& location, engine::Int2 pos);
  static int APForCell(const LocationData& location, engine::Int2 pos);
  // The relaxation test: `from` replaces `to` when its steps do not grow and its cost drops.
  static bool ComparePathCell(const PathCell& from, const PathCell* to);
  static bool IsFinishPathCell(engine::Int2 pos, const UnitData& ud, engine::Int2 target, bool attack);

  // Budgeted: an empty list once this frame's searches are used up.
  std::shared_ptr<PathList> FindPath(UnitData& character, engine::Int2 target, bool attack);
  // The path from the cell after the unit's to the finish, or an empty list.
  // The unit's battle supplies the occupied cells and the obstacles.
  std::shared_ptr<PathList> DoFindPath(UnitData& character, engine::Int2 target, bool attack);

  // Replaces `dirs` with a uniformly shuffled order (unless shuffling is off).
  void ShuffleDirs();

  // Forgets the battle whose obstacles the grid remembers, so the next
  // search reads them again (after the field's decor changed).
  void RefreshObstacles();

 private:
  engine::RandomStream& Stream();

  std::unique_ptr<PathSearchScratch> scratch_;
};

}  // namespace drumfield

/*
 * Finds a path by repeated relaxation over a bounded map of cells, then reads it back from the
 * finish. Initialize must run before DoFindPath, since the search writes into compiled cells. Each
 * search clears the cells and the reached set, but dirs keeps the order the last shuffle left, so
 * it carries over into the next search. The sweep count and the reached cells stay readable
 * afterwards.
 */
#pragma once
// The path search written out step by step as designed, with no shortcuts:
// every sweep re-expands every reached cell and shuffles the neighbours for
// each of them. The differential test and the benchmark compare the real
// search against it.
#include <array>
#include <climits>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/location_data.h"
#include "src/battle/map.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/modules/log.h"

namespace drumfield::testing {

// A set of cells that remembers the order cells were first added.
class OrderedCells {
 public:
  bool Add(engine::Int2 cell) {
    // A repeated cell keeps its first place, so order_ never holds duplicates.
    if (!members_.insert(cell).second) return false;
    order_.push_back(cell);
    return true;
  }
  void Clear() {
    members_.clear();
    order_.clear();
  }
  size_t Size() const { return order_.size(); }
  engine::Int2 operator[](size_t i) const { return order_[i]; }
  const std::vector<engine::Int2>& Cells() const { return order_; }

 private:
  std::unordered_set<engine::Int2> members_;
  std::vector<engine::Int2> order_;
};

class LiteralPathFinder {
 public:
  using PathCell = PathFinder::PathCell;

  // Starts from a fresh map so that nothing of an earlier rectangle remains. The bounds are
  // inclusive.
  void Initialize(int minX, int minY, int maxX, int maxY) {
    cells = ResetableMap<PathCell>();
    cells.Compile(minX, minY, maxX, maxY);
  }

  // Returns the cells from the first step to the finish, without the start, or an empty path if no
  // finish was reached. The character must stand inside the initialized bounds.
  std::vector<engine::Int2> DoFindPath(UnitData& character, engine::Int2 target, bool attack) {
    std::vector<engine::Int2> path;
    const engine::Int2 start = character.position;
    usedCells.Clear();
    cells.Clear();
    Cell(start).seq = 0;
    Cell(start).ap = 0;
    usedCells.Add(start);
    int best = INT_MAX;
    engine::Int2 finish = target;
    bool found = false;
    sweeps = 0;

    while (true) {
      tempCells.Clear();
      ++sweeps;
      bool changed = false;
      // Newly reached cells wait in tempCells, so this list does not grow while it is walked; they
      // are expanded from the next sweep on.
      for (size_t i = 0; i < usedCells.Size(); ++i) {
        const engine::Int2 p = usedCells[i];
        PathCell& c = Cell(p);
        const int k = PathFinder::APForCell(*character.location, p);
        if (c.ap - k > PathFinder::kCostCutOff) continue;
        if (shuffleDirs) {
          std::vector<engine::Int2> shuffled(dirs.begin(), dirs.end());
          shuffled = Utils::Randomize(shuffled);
          std::copy(shuffled.begin(), shuffled.end(), dirs.begin());
        }
        for (const engine::Int2 d : dirs) {
          const engine::Int2 q = p + d;
          // The target is exempt from the obstacle test, or a target standing on an obstacle could
          // never be reached.
          if (!cells.InBounds(q) || (q != target && character.location->world->IsObstacle(q))) continue;
          PathCell candidate;
          // The cost of a step is that of the cell being left, not of the one entered.
          candidate.ap = c.ap + k;
          candidate.seq = c.seq + 1;
          if (PathFinder::ComparePathCell(candidate, &Cell(q))) {
            Cell(q).ap = candidate.ap;
            Cell(q).seq = candidate.seq;
            tempCells.Add(q);
            changed = true;
            if (PathFinder::IsFinishPathCell(q, character, target, attack) && candidate.ap < best) {
              best = candidate.ap;
              finish = q;
              found = true;
            }
          }
          if (found) break;
        }
        // Once a finish is known, a sweep tries at most one neighbour, so the loop ends at the
        // first such try that improves nothing.
        if (found) break;
      }
      for (const engine::Int2 cell : tempCells.Cells()) usedCells.Add(cell);
      // Reaching the limit is logged, yet a finish found by then still gives a path.
      if (sweeps == PathFinder::kMaxSweeps) {
        Log::Error("ERROR1!");
        break;
      }
      if (!changed) break;
    }
    if (!found) return path;

    path.push_back(finish);
    engine::Int2 x = finish;
    int repetitions = 0;
    // Walks down the seq numbers, such as 3, 2, 1, 0, taking the first fitting neighbour in the
    // current dirs order. The counter reaches the limit only if the start was not met.
    for (; repetitions < PathFinder::kMaxPathSteps; ++repetitions) {
      engine::Int2 y = x;
      for (const engine::Int2 d : dirs) {
        const engine::Int2 q = x + d;
        // Widened before adding 1, so a seq at the top of the int range cannot overflow.
        if (cells.InBounds(q) && static_cast<long long>(Cell(q).seq) + 1 == Cell(x).seq) {
          y = q;
          break;
        }
      }
      if (y != start) path.push_back(y);
      x = y;
      if (x == start) break;
    }
    if (repetitions == PathFinder::kMaxPathSteps) Log::Error("ERROR2! path:" + std::to_string(path.size()));
    std::reverse(path.begin(), path.end());
    return path;
  }

  // The neighbour order, shuffled before every expansion unless shuffling is off.
  std::array<engine::Int2, 8> dirs = GridSpace::kDirections;
  bool shuffleDirs = true;
  ResetableMap<PathCell> cells;
  OrderedCells usedCells;
  OrderedCells tempCells;
  int sweeps = 0;

 private:
  // Needs a compiled map: a sparse map of plain values returns a default without storing it, and
  // writes through this reference would be lost.
  PathCell& Cell(engine::Int2 p) { return const_cast<PathCell&>(cells.GetValue(p)); }
};

}  // namespace drumfield::testing

/*
 * Covers the two phases of a map. It starts as a sparse table keyed by position that grows as
 * cells are written, and compiling turns it into a fixed rectangle with an offset for its lowest
 * corner. After that, reads outside give a default, writes outside throw, and the functions that
 * list or remove entries see only the sparse table, which compiling has emptied. ResetableMap
 * differs in Clear, which resets the cells of a compiled map in place.
 */
#include "src/battle/map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace drumfield {
namespace {

struct Cell {
  int value = 0;
};

// Reset clears cost but counts itself in resets, so a test can tell a cell that was reset from one
// that was created anew.
struct CountingCell : Resetable {
  int resets = 0;
  int cost = 0;
  void Reset() override {
    ++resets;
    cost = 0;
  }
};

using CellPtr = std::shared_ptr<Cell>;

// For pointer cells a read is also a write: the missing object is created and stored, so a second
// read returns the same one.
TEST(MapTest, SparseReadOfMissingObjectCellCreatesAndKeepsIt) {
  Map<CellPtr> map;
  const CellPtr& first = map.GetValue({3, 4});
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(map.ContainsPosition({3, 4}));
  EXPECT_EQ(map.GetValue({3, 4}).get(), first.get());
  EXPECT_EQ(map[Int2(3, 4)]->value, 0);
}

TEST(MapTest, SparseReadOfMissingValueCellStoresNothing) {
  Map<bool> flags;
  EXPECT_FALSE(flags.GetValue({1, 1}));
  EXPECT_FALSE(flags.Setted({1, 1}));
  Map<int> numbers;
  // The cast makes the indexer a read, and a read of a missing plain value stores nothing.
  EXPECT_EQ(static_cast<int>(numbers[Int2(5, 5)]), 0);
  EXPECT_TRUE(numbers.GetAll().empty());
}

TEST(MapTest, IndexerWritesAndReadsBackInBothPhases) {
  Map<int> map;
  map[Int2(-2, 7)] = 11;
  EXPECT_EQ(map.GetValue({-2, 7}), 11);
  map.Compile(-4, 0, 4, 9);
  EXPECT_EQ(map.GetValue({-2, 7}), 11);
  // The opposite corners, (4, 9) and (-4, 0), check that both bounds are inclusive and that
  // negative coordinates are offset rightly.
  map[Int2(4, 9)] = 5;
  map[Int2(-4, 0)] = 6;
  EXPECT_EQ(map.GetValue({4, 9}), 5);
  EXPECT_EQ(map.GetValue({-4, 0}), 6);
  EXPECT_EQ(map.GetValue({-2, 7}), 11);
}

TEST(MapTest, CompileToExplicitBoundsKeepsInsideAndDropsOutside) {
  Map<CellPtr> map;
  auto kept = std::make_shared<Cell>(Cell{42});
  map[Int2(2, 2)] = kept;
  map[Int2(20, 20)] = std::make_shared<Cell>(Cell{7});
  map.Compile(0, 0, 9, 7);

  EXPECT_TRUE(map.IsCompiled());
  // Inclusive bounds: 0 to 9 makes 10 columns and 0 to 7 makes 8 rows.
  EXPECT_EQ(map.GetWidth(), 10);
  EXPECT_EQ(map.GetHeight(), 8);
  EXPECT_EQ(map.GetValue({2, 2}), kept);
  EXPECT_EQ(map.GetValue({20, 20}), nullptr);
  // ContainsPosition asks only the sparse table, so it is false even for a cell that was kept.
  EXPECT_FALSE(map.ContainsPosition({2, 2}));
  EXPECT_TRUE(map.InBounds({9, 7}));
  EXPECT_FALSE(map.InBounds({10, 7}));
  EXPECT_FALSE(map.InBounds({0, -1}));

  // Collects addresses: 10 x 8 = 80 different ones prove that each cell has its own object and no
  // default is shared.
  std::set<Cell*> distinct;
  for (int x = 0; x <= 9; ++x) {
    for (int y = 0; y <= 7; ++y) {
      Cell* cell = map.GetValue({x, y}).get();
      ASSERT_NE(cell, nullptr) << x << "," << y;
      distinct.insert(cell);
    }
  }
  EXPECT_EQ(distinct.size(), 80u);
  EXPECT_TRUE(map.EmptyInRange({10, 8}).empty());
}

TEST(MapTest, CompileWithSparseCellsLeavesUnwrittenCellsNullUntilWritten) {
  Map<CellPtr> map;
  auto kept = std::make_shared<Cell>(Cell{42});
  map[Int2(2, 2)] = kept;
  map[Int2(20, 20)] = std::make_shared<Cell>(Cell{7});
  map.CompileSparseCells(0, 0, 9, 7);

  EXPECT_TRUE(map.IsCompiled());
  EXPECT_EQ(map.GetWidth(), 10);
  EXPECT_EQ(map.GetHeight(), 8);
  EXPECT_EQ(map.GetValue({2, 2}), kept);
  EXPECT_EQ(map.GetValue({20, 20}), nullptr);
  // 80 cells less the kept one leaves 79.
  EXPECT_EQ(map.EmptyInRange({10, 8}).size(), 79u) << "every cell but the kept one reads null";

  // Returns a reference into the map, so the assignment below fills the cell itself. Unlike
  // GetValue it throws outside the bounds, as there is no cell to refer to.
  CellPtr& filled = map.CompiledCell({9, 7});
  ASSERT_EQ(filled, nullptr);
  filled = std::make_shared<Cell>(Cell{5});
  EXPECT_EQ(map.GetValue({9, 7})->value, 5);
  EXPECT_THROW(map.CompiledCell({10, 7}), MapBoundsError);
  EXPECT_THROW(map.CompiledCell({0, -1}), MapBoundsError);

  Map<CellPtr> sparse;
  EXPECT_THROW(sparse.CompiledCell({0, 0}), MapBoundsError) << "a map not yet compiled has no cells to reach";
}

// The bounds come from the keys: x runs from -3 to 5, so 5 + 3 + 1 = 9 columns, and y from -1 to
// 6, so 8 rows.
TEST(MapTest, CompileToOwnBoundsUsesKeyExtent) {
  Map<int> map;
  map[Int2(-3, 2)] = 1;
  map[Int2(5, -1)] = 2;
  map[Int2(0, 6)] = 3;
  map.Compile();
  EXPECT_EQ(map.GetMinX(), -3);
  EXPECT_EQ(map.GetMinY(), -1);
  EXPECT_EQ(map.GetWidth(), 9);
  EXPECT_EQ(map.GetHeight(), 8);
  EXPECT_EQ(map.GetValue({-3, 2}), 1);
  EXPECT_EQ(map.GetValue({5, -1}), 2);
  EXPECT_EQ(map.GetValue({0, 6}), 3);
  EXPECT_EQ(map.GetValue({1, 1}), 0);
}

// With no keys there is no smallest or largest one, so the size must come out as 0 and each read
// falls outside.
TEST(MapTest, CompileOfEmptyTableGivesEmptyRectangle) {
  Map<int> map;
  map.Compile();
  EXPECT_TRUE(map.IsCompiled());
  EXPECT_EQ(map.GetWidth(), 0);
  EXPECT_EQ(map.GetHeight(), 0);
  EXPECT_FALSE(map.InBounds({0, 0}));
  EXPECT_EQ(map.GetValue({0, 0}), 0);
}

TEST(MapTest, CompiledReadOutsideGivesDefaultWriteOutsideFails) {
  Map<CellPtr> map;
  map.Compile(0, 0, 9, 7);
  EXPECT_EQ(map.GetValue({-1, 0}), nullptr);
  // The compiled cells exist, but GetAll lists only the sparse entries.
  EXPECT_TRUE(map.GetAll().empty());

  try {
    map[Int2(-1, 0)] = std::make_shared<Cell>();
    FAIL() << "write outside a compiled map must fail";
  } catch (const MapBoundsError& error) {
    // The text gives the position, then width x height, then the offset, and is compared letter
    // for letter.
    EXPECT_STREQ(error.what(),
                 "Trying to set value out of bounce in comiled map : (-1, 0)  --- 10x8 offset: 0,0");
  }
  // The failed write must not have widened the map or stored anything.
  EXPECT_FALSE(map.InBounds({-1, 0}));
  EXPECT_EQ(map.GetValue({-1, 0}), nullptr);
}

TEST(MapTest, OutOfBoundsErrorTextCarriesOffset) {
  Map<int> map;
  map.Compile(-4, 3, 4, 12);
  // The inner block checks the text and the outer macro checks that the exception was thrown at
  // all.
  EXPECT_THROW(
      {
        try {
          map[Int2(5, 20)] = 1;
        } catch (const MapBoundsError& error) {
          EXPECT_STREQ(error.what(),
                       "Trying to set value out of bounce in comiled map : (5, 20)  --- 9x10 offset: -4,3");
          // Without the rethrow the outer check would see no exception and fail.
          throw;
        }
      },
      MapBoundsError);
}

// A compiled map has a fixed set of cells, so both calls leave the values as they are.
TEST(MapTest, RemoveAndClearDoNothingOnceCompiled) {
  Map<int> map;
  map[Int2(0, 0)] = 4;
  map[Int2(1, 1)] = 9;
  map.Compile(0, 0, 1, 1);
  map.Remove({0, 0});
  map.Clear();
  EXPECT_EQ(map.GetValue({0, 0}), 4);
  EXPECT_EQ(map.GetValue({1, 1}), 9);
}

TEST(MapTest, RemoveAndClearWorkOnSparseTable) {
  Map<int> map;
  map[Int2(0, 0)] = 4;
  map[Int2(1, 1)] = 9;
  map.Remove({0, 0});
  // Removing a position that was never stored is harmless.
  map.Remove({5, 5});
  EXPECT_FALSE(map.ContainsPosition({0, 0}));
  EXPECT_TRUE(map.ContainsPosition({1, 1}));
  map.Clear();
  EXPECT_TRUE(map.GetAll().empty());
}

// Depth is the y coordinate and the limit is inclusive: rows 4 and 5 go, and both cells of row 6
// stay.
TEST(MapTest, ClearByDepthReturnsRowsAtOrBelowDepth) {
  Map<int> map;
  map[Int2(0, 4)] = 40;
  map[Int2(1, 5)] = 50;
  map[Int2(2, 6)] = 60;
  map[Int2(3, 6)] = 61;
  std::vector<int> removed = map.ClearByDepth(5);
  // The table promises no order, so both results are sorted before they are compared.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<int>{40, 50}));
  std::vector<Int2> left = map.GetAll();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<Int2>{{2, 6}, {3, 6}}));
}

TEST(MapTest, GetAllFiltersByValue) {
  Map<int> map;
  map[Int2(0, 0)] = 1;
  map[Int2(1, 0)] = 2;
  map[Int2(2, 0)] = 1;
  std::vector<Int2> ones = map.GetAll(1);
  std::sort(ones.begin(), ones.end());
  EXPECT_EQ(ones, (std::vector<Int2>{{0, 0}, {2, 0}}));
  EXPECT_EQ(map.GetAllValues().size(), 3u);
}

TEST(MapTest, EmptyInRangeListsNullCellsRowByRow) {
  Map<CellPtr> map;
  map.Compile(0, 0, 2, 1);
  // Compiling filled each cell with an object, so the nulls have to be written by hand.
  map[Int2(1, 0)] = nullptr;
  map[Int2(0, 1)] = nullptr;
  map[Int2(2, 1)] = nullptr;
  // The argument is a size, not a last cell: (3, 2) covers x from 0 to 2 and y from 0 to 1. Plain
  // values are never null, so a map of them has no empty cells.
  EXPECT_EQ(map.EmptyInRange({3, 2}), (std::vector<Int2>{{1, 0}, {0, 1}, {2, 1}}));
  Map<int> values;
  values.Compile(0, 0, 2, 2);
  EXPECT_TRUE(values.EmptyInRange({3, 3}).empty());
}

TEST(MapTest, CopyConstructorCopiesSparseEntriesOnly) {
  Map<CellPtr> sparse;
  auto shared = std::make_shared<Cell>(Cell{3});
  sparse[Int2(1, 2)] = shared;
  Map<CellPtr> copy(sparse);
  EXPECT_FALSE(copy.IsCompiled());
  // The pointers are copied, not the objects, so both maps share this cell, while entries added
  // later stay separate.
  EXPECT_EQ(copy.GetValue({1, 2}), shared);
  copy[Int2(9, 9)] = nullptr;
  EXPECT_FALSE(sparse.ContainsPosition({9, 9}));

  sparse.Compile(0, 0, 3, 3);
  // Compiling moved the cells out of the sparse table, so there is nothing to copy. The bounds are
  // not taken over either: the source is 4 wide from x = 0, the copy is 0 wide.
  Map<CellPtr> fromCompiled(sparse);
  EXPECT_FALSE(fromCompiled.IsCompiled());
  EXPECT_TRUE(fromCompiled.GetAll().empty());
  EXPECT_EQ(fromCompiled.GetWidth(), 0);
  EXPECT_EQ(fromCompiled.GetMinX(), 2147483647);
}

TEST(ResetableMapTest, ClearOnCompiledMapResetsEveryCellInPlace) {
  ResetableMap<std::shared_ptr<CountingCell>> cells;
  cells.Compile(-4, 0, 4, 5);
  std::vector<CountingCell*> before;
  for (int x = -4; x <= 4; ++x) {
    for (int y = 0; y <= 5; ++y) {
      cells.GetValue({x, y})->cost = 7;
      before.push_back(cells.GetValue({x, y}).get());
    }
  }
  cells.Clear();
  size_t i = 0;
  for (int x = -4; x <= 4; ++x) {
    for (int y = 0; y <= 5; ++y, ++i) {
      CountingCell* cell = cells.GetValue({x, y}).get();
      // The same address and exactly one reset show that the cell was reused and not replaced, so
      // pointers taken before Clear stay good.
      EXPECT_EQ(cell, before[i]);
      EXPECT_EQ(cell->resets, 1);
      EXPECT_EQ(cell->cost, 0);
    }
  }
}

TEST(ResetableMapTest, ClearOnSparseMapDropsEntries) {
  ResetableMap<std::shared_ptr<CountingCell>> cells;
  // Copies the shared pointer, which keeps the cell alive after the map drops it, so its reset
  // count can still be read.
  auto cell = cells.GetValue({1, 1});
  cells.Clear();
  EXPECT_FALSE(cells.ContainsPosition({1, 1}));
  EXPECT_EQ(cell->resets, 0);
}

}  // namespace
}  // namespace drumfield

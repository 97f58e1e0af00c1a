#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace drumfield {

using engine::Int2;

// How a grid creates and tests its elements. Plain values read as their zero
// value; shared pointers are "object" cells: a fresh object is made for every
// cell that needs one, and an empty pointer is the null cell.
template <typename T>
struct MapElementTraits {
  static constexpr bool kIsReference = false;
  static T Create() { return T{}; }
  static bool IsNull(const T&) { return false; }
};

template <typename U>
struct MapElementTraits<std::shared_ptr<U>> {
  static constexpr bool kIsReference = true;
  static std::shared_ptr<U> Create() { return std::make_shared<U>(); }
  static bool IsNull(const std::shared_ptr<U>& value) { return value == nullptr; }
};

// Raised when a compiled map is written outside its rectangle.
class MapBoundsError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// A two-phase grid: a sparse table keyed by cell while it is being filled,
// then, after Compile, a dense column-major array read without hashing.
template <typename T>
class Map {
  using Traits = MapElementTraits<T>;

 public:
  using Element = T;
  using SparseTable = std::unordered_map<Int2, T>;

  // Reads and writes one cell through the indexer: `map[p]` reads like
  // GetValue, `map[p] = v` writes like SetValue.
  class CellRef {
   public:
    CellRef(Map& owner, Int2 position) : owner_(owner), position_(position) {}
    operator const T&() const { return owner_.GetValue(position_); }
    const T& Get() const { return owner_.GetValue(position_); }
    CellRef& operator=(T value) {
      owner_.SetValue(position_, std::move(value));
      return *this;
    }
    CellRef& operator=(const CellRef& other) { return *this = T(other.Get()); }
    auto operator->() const
      requires Traits::kIsReference
    {
      return owner_.GetValue(position_).get();
    }

   private:
    Map& owner_;
    Int2 position_;
  };

  Map() = default;
  virtual ~Map() = default;

  // A new sparse map holding the other map's sparse entries (object cells
  // are shared, not copied); the dense array, size and origin stay behind.
  Map(const Map& clone) : map_(clone.map_) {}
  Map& operator=(const Map& clone) {
    if (this != &clone) {
      Map copy(clone);
      *this = std::move(copy);
    }
    return *this;
  }
  Map(Map&&) noexcept = default;
  Map& operator=(Map&&) noexcept = default;

  bool InBounds(Int2 p) const {
    if (!compiled_) return true;
    return p.x >= minX_ && p.y >= minY_ && static_cast<int64_t>(p.x) - minX_ < width_ &&
           static_cast<int64_t>(p.y) - minY_ < height_;
  }

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetMinX() const { return minX_; }
  int GetMinY() const { return minY_; }
  bool IsCompiled() const { return compiled_; }

  bool ContainsPosition(Int2 p) const { return map_.count(p) != 0; }
  bool Setted(Int2 p) const { return ContainsPosition(p); }

  // Compiled: the cell, or the default value outside the rectangle.
  // Sparse: the entry; a missing object cell is created and kept, a missing
  // value cell reads as zero and stores nothing.
  const T& GetValue(Int2 p) {
    if (compiled_) {
      if (!InBounds(p)) return DefaultValue();
      return compiledMap_[Index(p)];
    }
    auto found = map_.find(p);
    if (found != map_.end()) return found->second;
    if constexpr (Traits::kIsReference) {
      return map_.emplace(p, Traits::Create()).first->second;
    } else {
      return DefaultValue();
    }
  }

  CellRef operator[](Int2 p) { return CellRef(*this, p); }

  // Removes a sparse entry; a compiled map keeps its cells.
  void Remove(Int2 p) {
    if (!compiled_) map_.erase(p);
  }

  // Empties the sparse table; a compiled map keeps its cells.
  virtual void Clear() {
    if (!compiled_) map_.clear();
  }

  // Drops every sparse entry whose row is at or below `y` and returns their values.
  std::vector<T> ClearByDepth(int y) {
    SparseTable kept;
    std::vector<T> removed;
    for (auto& [key, value] : map_) {
      if (key.y > y) {
        kept.emplace(key, value);
      } else {
        removed.push_back(value);
      }
    }
    map_.clear();
    map_ = std::move(kept);
    return removed;
  }

  // The cells of the rectangle (0, 0) .. wh - (1, 1) that read as null,
  // row by row; a map of plain values has none.
  std::vector<Int2> EmptyInRange(Int2 wh) {
    std::vector<Int2> empty;
    for (int y = 0; y < wh.y; ++y) {
      for (int x = 0; x < wh.x; ++x) {
        if (Traits::IsNull(GetValue({x, y}))) empty.push_back({x, y});
      }
    }
    return empty;
  }

  // Compiles to the bounding rectangle of the sparse keys. An empty table
  // compiles to an empty rectangle at the origin.
  void Compile() {
    if (map_.empty()) {
      Compile(0, 0, -1, -1);
      return;
    }
    int lowX = INT_MAX, lowY = INT_MAX, highX = INT_MIN, highY = INT_MIN;
    for (const auto& [key, value] : map_) {
      if (key.x < lowX) lowX = key.x;
      if (key.y < lowY) lowY = key.y;
      if (key.x > highX) highX = key.x;
      if (key.y > highY) highY = key.y;
    }
    Compile(lowX, lowY, highX, highY);
  }

  // Compiles to the inclusive rectangle; sparse entries outside it are dropped
  // and every other cell gets a fresh element.
  void Compile(int lowX, int lowY, int highX, int highY) { CompileCells(lowX, lowY, highX, highY, true); }

  // Compiles like Compile, but the cells without a sparse entry stay null
  // until written: a wide index of object cells, most of which never hold
  // anything, costs one array instead of an object per cell.
  void CompileSparseCells(int lowX, int lowY, int highX, int highY)
    requires Traits::kIsReference
  {
    CompileCells(lowX, lowY, highX, highY, false);
  }

  // Writes a compiled cell in place, for grids that fill their null cells on
  // demand; outside the rectangle it is an error, as SetValue.
  T& CompiledCell(Int2 p) {
    if (!compiled_ || !InBounds(p)) {
      throw MapBoundsError("Trying to reach a cell outside the compiled map: (" + std::to_string(p.x) + ", " +
                           std::to_string(p.y) + ")");
    }
    return compiledMap_[Index(p)];
  }

 private:
  void CompileCells(int lowX, int lowY, int highX, int highY, bool fillMissing) {
    int64_t columns = static_cast<int64_t>(highX) - lowX + 1;
    int64_t rows = static_cast<int64_t>(highY) - lowY + 1;
    if (columns < 0) columns = 0;
    if (rows < 0) rows = 0;
    if (columns > INT_MAX || rows > INT_MAX || columns * rows > kMaxCells) {
      throw std::length_error("Map rectangle is too large to compile: " + std::to_string(columns) + "x" +
                              std::to_string(rows));
    }
    width_ = static_cast<int>(columns);
    height_ = static_cast<int>(rows);
    minX_ = lowX;
    minY_ = lowY;
    compiledMap_ = std::make_unique<T[]>(static_cast<size_t>(columns * rows));
    const int fillRows = fillMissing || !map_.empty() ? height_ : 0;
    for (int r = 0; r < fillRows; ++r) {
      for (int c = 0; c < width_; ++c) {
        Int2 cell{c + minX_, r + minY_};
        auto found = map_.find(cell);
        if (found != map_.end()) {
          compiledMap_[static_cast<size_t>(c) * height_ + r] = found->second;
        } else if (fillMissing) {
          compiledMap_[static_cast<size_t>(c) * height_ + r] = Traits::Create();
        }
      }
    }
    map_.clear();
    compiled_ = true;
  }

 public:

  std::vector<Int2> GetAll(const T& filter) const {
    std::vector<Int2> keys;
    for (const auto& [key, value] : map_) {
      if (value == filter) keys.push_back(key);
    }
    return keys;
  }

  std::vector<Int2> GetAll() const {
    std::vector<Int2> keys;
    keys.reserve(map_.size());
    for (const auto& entry : map_) keys.push_back(entry.first);
    return keys;
  }

  std::vector<T> GetAllValues() const {
    std::vector<T> values;
    values.reserve(map_.size());
    for (const auto& entry : map_) values.push_back(entry.second);
    return values;
  }

  // The sparse table itself, for documents that save it.
  const SparseTable& Sparse() const { return map_; }

 protected:
  // Writes a cell; writing outside a compiled map's rectangle is an error
  // and leaves the map unchanged.
  void SetValue(Int2 p, T value) {
    if (!compiled_) {
      map_.insert_or_assign(p, std::move(value));
      return;
    }
    if (!InBounds(p)) {
      throw MapBoundsError("Trying to set value out of bounce in comiled map : (" + std::to_string(p.x) + ", " +
                           std::to_string(p.y) + ")  --- " + std::to_string(width_) + "x" +
                           std::to_string(height_) + " offset: " + std::to_string(minX_) + "," +
                           std::to_string(minY_));
    }
    compiledMap_[Index(p)] = std::move(value);
  }

  size_t Index(Int2 p) const {
    return static_cast<size_t>(p.x - minX_) * static_cast<size_t>(height_) + static_cast<size_t>(p.y - minY_);
  }

  T* Dense() { return compiledMap_.get(); }

 private:
  // Guards against a typo in the bounds allocating gigabytes.
  static constexpr int64_t kMaxCells = int64_t{1} << 28;

  static const T& DefaultValue() {
    static const T kDefault{};
    return kDefault;
  }

  bool compiled_ = false;
  int width_ = 0;
  int height_ = 0;
  int minX_ = INT_MAX;
  int minY_ = INT_MAX;
  SparseTable map_;
  std::unique_ptr<T[]> compiledMap_;
};

// An element that can be put back into its blank state without being replaced.
class Resetable {
 public:
  virtual ~Resetable() = default;
  virtual void Reset() = 0;
};

// A grid whose compiled cells are reset in place on Clear, so the same cell
// objects serve every search.
template <typename T>
class ResetableMap : public Map<T> {
 public:
  using Map<T>::Map;

  void Clear() override {
    if (!this->IsCompiled()) {
      Map<T>::Clear();
      return;
    }
    T* cells = this->Dense();
    const int width = this->GetWidth();
    const int height = this->GetHeight();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ResetCell(cells[static_cast<size_t>(x) * height + y]);
      }
    }
  }

 private:
  static void ResetCell(T& cell) {
    if constexpr (MapElementTraits<T>::kIsReference) {
      if (cell) cell->Reset();
    } else {
      cell.Reset();
    }
  }
};

}  // namespace drumfield

#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace drumfield {

namespace neighbour_order_detail {
constexpr uint32_t kLowShuffleCount = 720;  // 6!
constexpr int kSourceBits = 3;

// For each number below 6!, the permutation the swaps of entries 5 down to
// 1 make of the first six entries when the number's digits in the radix 6,
// 5, 4, 3, 2 are their indices: 3 bits per place, the place each entry
// comes from.
constexpr std::array<uint32_t, kLowShuffleCount> MakeLowShuffles() {
  std::array<uint32_t, kLowShuffleCount> table{};
  for (uint32_t low = 0; low < kLowShuffleCount; ++low) {
    std::array<uint32_t, 6> from{0, 1, 2, 3, 4, 5};
    uint32_t rest = low, weight = kLowShuffleCount;
    for (uint32_t i = 5; i > 0; --i) {
      weight /= i + 1;
      const uint32_t j = rest / weight;
      rest %= weight;
      const uint32_t held = from[i];
      from[i] = from[j];
      from[j] = held;
    }
    uint32_t packed = 0;
    for (uint32_t place = 0; place < 6; ++place) packed |= from[place] << (kSourceBits * place);
    table[low] = packed;
  }
  return table;
}
inline constexpr std::array<uint32_t, kLowShuffleCount> kLowShuffles = MakeLowShuffles();
}  // namespace neighbour_order_detail

// The order a search visits the eight neighbour steps in, packed as eight
// direction numbers (places in GridSpace::kDirections), one a byte: byte p
// holds the direction visited p-th. A shuffle and the search for a
// direction's place stay in registers.
//
// Shuffle is the uniform shuffle from one random draw that the list form
// (PathFinder::ShuffleDirs) makes, swap for swap: entry i, from the last
// down, trades places with entry floor(bits * (i + 1) / 2^64), and bits
// keeps the low half of that product. Those indices are the digits of one
// number below 8! = 40320 in the mixed radix 8, 7, ..., 2, so the whole
// shuffle is read from floor(draw * 40320 / 2^64): the two swaps of the
// last two entries are made as they come, and the other five together, as
// one permutation of the first six entries taken from a table.
class NeighbourOrder {
 public:
  static constexpr size_t kCount = 8;

  NeighbourOrder() = default;
  explicit NeighbourOrder(const std::array<engine::Int2, kCount>& dirs);
  void WriteTo(std::array<engine::Int2, kCount>& dirs) const;

  // The direction visited at `place`.
  size_t At(size_t place) const { return static_cast<size_t>(packed_ >> (8 * place)) & 0xff; }

  // Shuffles with one draw of 64 random bits.
  void Shuffle(uint64_t draw) {
    const auto all = static_cast<uint32_t>((static_cast<unsigned __int128>(draw) * kShuffleCount) >> 64);
    const uint32_t high = all / kLowShuffleCount, low = all % kLowShuffleCount;
    SwapEntries(7, high / 7);
    SwapEntries(6, high % 7);
    const uint32_t sources = neighbour_order_detail::kLowShuffles[low];
    const uint64_t old = packed_;
    auto entry = [&](unsigned place) {
      const unsigned from = (sources >> (kSourceBits * place)) & 7;
      return ((old >> (8 * from)) & 0xff) << (8 * place);
    };
    packed_ = (old & kLastTwo) | entry(0) | entry(1) | entry(2) | entry(3) | entry(4) | entry(5);
  }
  // The list form's shuffle, for comparison: the same draw gives the same order.
  template <class T>
  static void ShuffleList(std::array<T, kCount>& items, uint64_t draw);

  // Bit p set when the direction visited p-th is in `directions` (bit d for direction d).
  unsigned PlacesOf(unsigned directions) const {
    unsigned places = 0;
    for (unsigned bits = directions; bits; bits &= bits - 1) {
      // The byte equal to the direction becomes zero; its high bit marks it
      // (a borrow can only mark bytes above it, and the lowest is taken).
      const uint64_t diff = packed_ ^ (kLowBits * static_cast<unsigned>(__builtin_ctz(bits)));
      const uint64_t zero = (diff - kLowBits) & ~diff & kHighBits;
      places |= 1u << (__builtin_ctzll(zero) / 8);
    }
    return places;
  }

  // The place of a step in GridSpace::kDirections.
  static uint8_t DirIndex(engine::Int2 d) {
    // Steps by (dy + 1) * 3 + (dx + 1); the centre is no step.
    static constexpr uint8_t kByCode[9] = {7, 3, 5, 2, 0, 1, 6, 0, 4};
    return kByCode[(d.y + 1) * 3 + (d.x + 1)];
  }

 private:
  static constexpr uint64_t kShuffleCount = 40320;  // 8!
  static constexpr uint32_t kLowShuffleCount = neighbour_order_detail::kLowShuffleCount;
  static constexpr int kSourceBits = neighbour_order_detail::kSourceBits;
  static constexpr uint64_t kLastTwo = 0xffff000000000000ull;

  void SwapEntries(unsigned i, unsigned j) {
    const uint64_t differ = ((packed_ >> (8 * i)) ^ (packed_ >> (8 * j))) & 0xff;
    packed_ ^= (differ << (8 * i)) | (differ << (8 * j));
  }

  static constexpr uint64_t kLowBits = 0x0101010101010101ull;
  static constexpr uint64_t kHighBits = 0x8080808080808080ull;
  uint64_t packed_ = 0;
};

template <class T>
void NeighbourOrder::ShuffleList(std::array<T, kCount>& items, uint64_t draw) {
  for (size_t i = kCount - 1; i > 0; --i) {
    const unsigned __int128 product = static_cast<unsigned __int128>(draw) * (i + 1);
    draw = static_cast<uint64_t>(product);
    const size_t j = static_cast<size_t>(product >> 64);
    const T held = items[i];
    items[i] = items[j];
    items[j] = held;
  }
}

}  // namespace drumfield

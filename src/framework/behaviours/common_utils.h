#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace drumfield {

// Shared helpers for time stamps, colour markup, random choice and lists.
namespace Utils {

// Unix time (UTC) in whole seconds, from the engine's wall clock.
int64_t GetCurrentTimestamp();
// Unix time in seconds with millisecond resolution.
double GetCurrentTimestampFull();

// "<color=#f00>text</color>".
std::string HighlightText(std::string_view text, std::string_view color);
// Every bold span of `text` becomes a span of `color`.
std::string HighlightBoldText(std::string_view text, std::string_view color);

// "#rrggbb", "#rrggbbaa" or a colour name ("red", "grey"); anything else
// gives opaque black.
engine::Rgba ParseColor(std::string_view text);

// Runs evenly through `colors` as `progress` goes from 0 to 1. Progress
// outside 0..1 is held at the ends; an empty list gives opaque black.
engine::Rgba LerpColor(const std::vector<engine::Rgba>& colors, float progress);

// An element at a uniformly random index of `random`; throws
// std::out_of_range for an empty list.
template <class T>
const T& RandomValue(const std::vector<T>& list, engine::RandomStream& random) {
  if (list.empty()) throw std::out_of_range("RandomValue of an empty list");
  return list[random.Range(0, static_cast<int>(list.size()))];
}

// An element at a uniformly random index; throws std::out_of_range for an
// empty list.
template <class T>
const T& RandomValue(const std::vector<T>& list) {
  return RandomValue(list, engine::Random::Stream());
}

// The same elements in uniformly random order drawn from `random`: each
// step takes a random element out of a working copy.
template <class T>
std::vector<T> Randomize(const std::vector<T>& list, engine::RandomStream& random) {
  std::vector<T> source(list);
  std::vector<T> result;
  result.reserve(source.size());
  while (!source.empty()) {
    const int index = random.Range(0, static_cast<int>(source.size()));
    result.push_back(std::move(source[index]));
    source.erase(source.begin() + index);
  }
  return result;
}

// The same elements in uniformly random order: each step takes a random
// element out of a working copy.
template <class T>
std::vector<T> Randomize(const std::vector<T>& list) {
  return Randomize(list, engine::Random::Stream());
}

// The elements of `list`, in order, `times` times over.
template <class T>
std::vector<T> RepeatNTimes(const std::vector<T>& list, int times) {
  std::vector<T> result;
  if (times <= 0) return result;
  result.reserve(list.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) result.insert(result.end(), list.begin(), list.end());
  return result;
}

}  // namespace Utils

}  // namespace drumfield
